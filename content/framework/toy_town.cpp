/*
 * Draws a taxi and a town out of layered pictures, each placed from the centre of its group. Later
 * pictures lie over earlier ones, so the clouds come first, then the houses, and the taxi drives
 * in front.
 */
#include "content/framework/toy_town.h"

#include "content/interface/kit.h"

namespace Content::Ui {

Widget ToyTaxi(Widget parent, bool isDriving) {
  constexpr float kWheelDegreesPerSecond = 420.f;
  const Widget taxi = Group(parent, "Taxi", {260.f, 190.f});
  const Widget body = Picture(taxi, "Body", "overlays/taxi", {260.f, 170.f}).At(0.f, 10.f);
  if (isDriving) body.Breathing(0.025f);
  for (const float x : {-64.f, 46.f}) {
    const Widget wheel = Picture(taxi, "Wheel", "overlays/wheel", 70.f).At(x, -60.f);
    if (isDriving) wheel.Spinning(kWheelDegreesPerSecond);
  }
  return taxi;
}

Widget ToyTown(Widget parent) {
  struct Cloud {
    Vec2 place;
    float width;
  };
  // Each entry is a place and a width; the height is half the width, so 170 gives a cloud of 170
  // by 85.
  static constexpr Cloud kClouds[] = {
      {{-270.f, 170.f}, 170.f}, {{350.f, 200.f}, 120.f}, {{-440.f, -10.f}, 120.f}, {{430.f, 10.f}, 160.f}};

  const Widget town = Group(parent, "Town", {640.f, 340.f}).At(0.f, 30.f);
  for (const Cloud& cloud : kClouds) {
    Picture(town, "Cloud", "overlays/cloud", {cloud.width, cloud.width / 2.f}).At(cloud.place.x, cloud.place.y);
  }
  Picture(town, "Houses", "overlays/town", town.rect.Size());
  ToyTaxi(town, true).At(0.f, -38.f);
  return town;
}

}  // namespace Content::Ui
