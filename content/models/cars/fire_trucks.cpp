/*
 * Builds the fire trucks for the garage, each as a cab with a load behind it and a steel deck on
 * top. The cab comes first, because the light bar takes its place from the cab's roof.
 * `WithLockers` then moves `roof` to the top of its box and lays the deck there, while trucks with
 * tanks call `AddDeck` with a height of their own. The recorded `deck` is what makes
 * `AddGarageCar` add a crane.
 */
#include "content/models/cars/coachwork.h"

namespace Content::Cars {
namespace {

using namespace Palette;

constexpr float kDeckWidth = 1.6f;

Model Flame(float height) {
  const Outline drop =
      Outlines::Rounded({{0.f, 0.62f}, {-0.42f, -0.1f}, {-0.24f, -0.44f}, {0.24f, -0.44f}, {0.42f, -0.1f}}, 0.16f);
  // The same drop again at 0.55 of the size, lowered so that it sits in the broad part of the
  // flame.
  return (Decal(drop, kOrange) + Decal(drop, kYellow).Scaled(0.55f).Raised(-0.15f).OnFront(0.f))
      .Scaled({height, height, 1.f});
}

Model Shutter() {
  return RoundedPanel({0.72f, 0.52f}, 0.06f, kChrome) + Panel({0.6f, 0.04f}, kSteel).Row(3, kUp * 0.13f).OnFront(0.f);
}

/// Facing +z.
Model HoseReel(Color hose) {
  return (Torus(0.24f, 0.1f, hose, 10, 5) + Cylinder(0.13f, 0.13f, kChrome, 8)).Pitched(90.f);
}

/// Lays the steel plate that the crane stands on.
void AddDeck(Coachwork& truck, float height, float front) {
  // Leaves 0.1 free at either end: from a front of 0.6 to a tail at -2.1 the plate is 2.5 long.
  const float length = front + truck.Nose() - 0.2f;
  truck +=
      BevelledBox({kDeckWidth, 0.12f, length}, 0.04f, kChrome).At(0.f, height - 0.06f, front - 0.1f - length / 2.f);
  // The plate is 0.12 thick and centred on `height`, so its top, where the crane stands, is 0.06
  // higher.
  truck.deck = {0.f, height + 0.06f, front - 0.1f - length / 2.f};
}

/// The cab must be there already.
Coachwork WithBadgeAndLights(Coachwork truck, Color lights = kBlue) {
  return truck.OnDoors(Panel({1.05f, 0.2f}, kWhite) + (Disc(0.25f, kWhite) + Flame(0.36f).OnFront(0.f)).OnFront(0.f))
      .AddLightBar(lights, lights);
}

// Call it after the light bar is on, since `AddBox` takes `roof` away from the cab.
Coachwork WithLockers(Coachwork truck, float front, int shutters) {
  constexpr float kHeight = 0.72f;
  truck.AddBox(front, kHeight, truck.tub.paint);
  const float middle = truck.Belt() + kHeight / 2.f - 0.04f;
  // `OnSides` turns the row's x into the vehicle's length with the sign reversed, so the box's
  // middle at z = -0.75 needs an x of 0.75. The extra 0.02 reaches the face of the box, which is
  // 0.04 wider than the tub.
  truck += Shutter().Row(shutters, kRight * 0.8f).At(-truck.roof.z, middle, 0.f).OnSides(truck.tub.width / 2.f + 0.02f);
  truck += HoseReel(kYellow).Raised(middle - 0.05f).OnBack(truck.Nose());
  AddDeck(truck, truck.roof.y, front);
  return truck;
}

Coachwork Engine() { return WithLockers(WithBadgeAndLights(Lorry(kFire)), 0.6f, 3); }

Coachwork LongNose() {
  Coachwork truck({.paint = kFire, .length = 4.4f, .width = 1.8f, .floor = 0.45f, .height = 0.9f, .roundness = 0.34f},
                  {.radius = 0.6f, .axles = {0.64f, -0.58f}, .hub = kYellow, .mudguards = kWhite});
  truck.OnBonnet(Flame(0.6f), 0.65f)
      .AddCabin({.rear = -0.05f, .front = 1.1f, .frontRake = 0.22f, .rearRake = 0.f, .sideWindows = 1});
  truck += Post(0.08f, 1.25f, kChrome, 8).Glossy().At(0.9f, truck.Belt() - 0.1f, 0.f).Paired();
  return WithLockers(WithBadgeAndLights(truck), -0.1f, 2);
}

Coachwork Tanker() {
  Coachwork truck = WithBadgeAndLights(Lorry(kFire, kYellow));
  // Stretched to 1.5 times its width, the drum is 1.86 wide but still 1.24 high. Its top lies 0.87
  // above the tub, inside the deck plate, which spans 0.78 to 0.9.
  truck += Tank(0.62f, 2.7f, kWhite, kWater).Scaled({1.5f, 1.f, 1.f}).At(0.f, truck.Belt() + 0.25f, -0.75f);
  AddDeck(truck, truck.Belt() + 0.84f, 0.5f);
  return truck;
}

Coachwork SixWheeler() {
  Coachwork truck({.paint = kOrange, .length = 4.5f, .width = 1.9f, .floor = 0.55f, .height = 0.85f, .bumpers = kInk},
                  {.radius = 0.58f, .width = 0.5f, .axles = {0.62f, -0.12f, -0.7f}, .hub = kFire, .mudguards = kFire});
  truck.AddCabin({.rear = 0.5f, .front = 2.05f, .frontRake = 0.7f, .rearRake = 0.f, .sideWindows = 1, .roof = kFire});
  // The bar goes on directly after the cabin, as this truck has no badge on its doors.
  return WithLockers(truck.AddLightBar(kBlue, kBlue), 0.45f, 3);
}

Coachwork OldTimer() {
  Coachwork truck({.paint = kFire, .length = 4.f, .width = 1.66f, .floor = 0.5f, .height = 0.9f, .bumpers = kGold},
                  {.radius = 0.6f, .width = 0.38f, .axles = {0.64f, -0.58f}, .hub = kGold, .mudguards = kInk});
  truck.AddCabin(
      {.rear = 0.f, .front = 1.f, .height = 0.8f, .frontRake = 0.f, .rearRake = 0.f, .sideWindows = 1, .roof = kCream});
  const Model bell = Lathe({{0.f, 0.f}, {0.24f, 0.f}, {0.16f, 0.14f}, {0.13f, 0.34f}, {0.f, 0.42f}}, kGold, 10);
  truck += bell.Glossy().At(0.f, truck.Belt(), 1.45f);
  // Radius and offset are both 0.42, so the two barrels touch along the middle.
  truck += Tank(0.42f, 1.9f, kWood, kGold).At(0.42f, truck.Belt() + 0.28f, -1.02f).Paired();
  AddDeck(truck, truck.Belt() + 0.72f, -0.05f);
  // The lights may come last here, because neither the barrels nor `AddDeck` move `roof` from the
  // cab.
  return WithBadgeAndLights(truck, kOrange);
}

}  // namespace

std::vector<CarDesign> FireTrucks() {
  return {Engine().Finish("FireTruck1"), LongNose().Finish("FireTruck2"), Tanker().Finish("FireTruck3"),
          SixWheeler().Finish("FireTruck4"), OldTimer().Finish("FireTruck5")};
}

}  // namespace Content::Cars
