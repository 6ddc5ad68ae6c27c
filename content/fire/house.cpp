/*
 * Sets a burnable house on its lot and connects it to the rescue game. The district picks a
 * design, whose model becomes the house and whose sills each get a child window with a collider, a
 * FireWindow and a hidden gauge. The windows, camera and parking points, road and smoke then go to
 * one HouseWithFire. Windows and points are children placed in the house's own space, so they
 * follow its place and turn.
 */
#include "content/fire/house.h"

#include "content/fire/effects.h"
#include "content/fire/house_parts.h"
#include "content/fire/site.h"
#include "content/interface/kit.h"
#include "engine/physics/collider.h"
#include "game/driving/utility/tags.h"
#include "game/missions/fire/fire_window.h"
#include "game/missions/fire/house_with_fire.h"

namespace Content::Fire {
namespace {

/// Wider than the glass, for small fingers.
constexpr Vec3 kTargetSize{3.f, 3.2f, 0.2f};
constexpr Vec3 kSmokePlace{0.f, 10.5f, -2.f};

FireWindow::Setup AddGauge(GameObject& house) {
  constexpr int kOverSteamAndWater = 3;
  constexpr float kUnitsPerPixel = 0.01f;
  // From where the game puts the gauge to the top of its window.
  constexpr Vec3 kShift = (Vec3(0.f, kWindowSize.y + 0.3f, 0.f) - FireWindow::kGaugeOffset) / FireWindow::kGaugeScale;

  GameObject& gauge = house.CreateChild("FireGauge");
  gauge.SetActive(false);
  gauge.transform.SetLocalScale(0.f);
  GameObject& canvas = gauge.CreateChild("Canvas");
  canvas.Add<Canvas>(RenderMode::WorldSpace, kOverSteamAndWater);
  // The shift was divided by kGaugeScale because the gauge's own scale multiplies it again. At
  // 0.01 a pixel, the 180 by 44 frame is 1.8 by 0.44 before that scale.
  canvas.transform.SetLocalPosition(kShift).SetLocalEulerAngles(kUp * 180.f).SetLocalScale(kUnitsPerPixel);
  const Ui::Widget frame = Ui::Picture(canvas, "Frame", "fire/gauge", {180.f, 44.f});
  Image& fill = Ui::Picture(frame, "Fill", "fire/gauge_fill", {160.f, 24.f}).Get<Image>();
  Ui::Picture(frame, "Flame", "fire/flame", 62.f).At(-94.f, 6.f);
  return {.fireBarCanvas = gauge, .fireSlider = fill.SetFillMethod(Image::FillMethod::LeftToRight)};
}

FireWindow& AddWindow(GameObject& house, Vec2 sill) {
  GameObject& window = house.CreateChild("Window", {sill, Site::kSillReach});
  window.SetTag(Tags::kWindow).SetLayer(Layers::kFireTargets);
  // The window's origin is on the sill, so the box is lifted by half the window's height, 1.25, to
  // centre on the glass.
  window.Add<BoxCollider>(kTargetSize, kUp * kWindowSize.y / 2.f).MarkAsScenery();
  return window.Add<FireWindow>(AddGauge(house));
}

}  // namespace

HouseWithFire& AddHouse(GameObject& parent, const Lot& lot, Ref<Road> road) {
  const HouseDesign& design = HouseDesignFor(lot.district);
  // The front lands 4.4 ahead of the lot's middle, and the back of a house 8 deep 3.6 behind it.
  GameObject& house = AddPart(parent, design.name, design.model, lot.ToWorld(kForward * Site::kFrontOffset));
  house.transform.SetLocalEulerAngles(kUp * YawOf(lot.facing));

  std::vector<Ref<FireWindow>> windows;
  for (const Vec2& sill : design.sills) windows.emplace_back(AddWindow(house, sill));
  Transform& camera = house.CreateChild("CameraPoint", Site::kCameraPoint).transform;
  // LookAt takes a world point, so the look point goes through the house's transform first.
  camera.LookAt(house.transform.TransformPoint(Site::kLookPoint));

  // A small house has two or three of each, and the tower up to five fires and four animals.
  return house.Add<HouseWithFire>(
      HouseWithFire::Setup{.persentsOfFire = 0.46f,
                           .persentsOfAnimals = 0.38f,
                           .windowsList = std::move(windows),
                           .houseRoad = road,
                           .cameraPosition = camera,
                           .carPosition = house.CreateChild("CarPoint", Site::kParkingPoint).transform,
                           .smokeParticlesObjects = AddRoofSmoke(house, kSmokePlace)});
}

}  // namespace Content::Fire
