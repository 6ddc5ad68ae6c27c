/*
 * Turns car designs into objects in the scene and keeps the list of cars for the garage. `MakeCar`
 * builds what any vehicle has, and `AddGarageCar` calls it before adding what belongs to a garage
 * car. The optional fields of the design decide whether lights and a crane follow. Once built, the
 * wheels need no driving code, since `RollingWheels` derives their turn from the object's
 * movement.
 */
#include "content/models/cars/cars.h"

#include "content/fire/crane.h"
#include "content/models/cars/coachwork.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/particle_system.h"
#include "game/driving/car/top_lights.h"
#include "game/shell/garage/car_model.h"

namespace Content::Cars {
namespace {

/// Turns the axles by the way that the car has come.
class RollingWheels final : public Component {
 public:
  explicit RollingWheels(std::vector<Ref<Transform>> axles) : _axles(std::move(axles)) {}

 private:
  // Any faster and the studs would seem to run backwards.
  static constexpr float kMostDegreesPerFrame = 25.f;

  // Starts afresh, so that a move made while disabled does not turn the wheels.
  void OnEnable() override { _lastPosition = transform.Position(); }

  void LateUpdate() override {
    // `std::exchange` stores the new position and yields the old one. Only movement along the
    // car's front counts: sliding sideways turns nothing, and reversing gives a negative way.
    const float way =
        Dot(transform.Position() - std::exchange(_lastPosition, transform.Position()), transform.Forward());
    if (way == 0.f) return;
    for (const Ref<Transform> axle : _axles) {
      // An axle lies one wheel radius above the road, so its height is the radius and must not be
      // 0. A way of 0.1 on a radius of 0.5 is 0.2 radians, or 11.5 degrees.
      const float radius = axle->LocalPosition().y;
      axle->Rotate({Clamp(Degrees(way / radius), -kMostDegreesPerFrame, kMostDegreesPerFrame), 0.f, 0.f});
    }
  }

  std::vector<Ref<Transform>> _axles;
  Vec3 _lastPosition;
};

void AddTopLights(GameObject& car, Vec3 lightBar) {
  // Has to match the offset of the lamps in `Coachwork::AddLightBar`, or the flashes leave their
  // lamps.
  constexpr float kLampOffset = 0.33f;
  const auto flash = [&](float side, Color color) -> TopLights::ParticleCollection {
    GameObject& lamp = car.CreateChild("Flash", lightBar + Vec3(side * kLampOffset, 0.1f, 0.f));
    return {{lamp.Add<ParticleSystem>(ParticleSystem::Setup{
        .playOnEnable = false, .space = ParticleSystem::Space::Local, .speed = 0.f, .size = 1.7f, .colors = {color}})}};
  };
  // Each lamp flashes twice a second, for a quarter of one.
  car.Add<TopLights>(TopLights::Setup{
      .particles = {flash(-1.f, Palette::kBlue), flash(1.f, Palette::kRed)}, .cycleTime = 2.f, .amountPerCycle = 4});
}

}  // namespace

const std::vector<GarageCar>& Garage() {
  // Built once, on the first call. The list never changes afterwards, so references to its cars
  // stay valid.
  static const std::vector<GarageCar> cars = [] {
    std::vector<GarageCar> all;
    for (const CarDesign& design : Taxis()) all.push_back({CarController::CarType::Taxi, design});
    for (const CarDesign& design : PoliceCars()) all.push_back({CarController::CarType::Police, design});
    for (const CarDesign& design : FireTrucks()) all.push_back({CarController::CarType::FireFight, design});
    return all;
  }();
  return cars;
}

void MakeCar(GameObject& object, const CarDesign& design) {
  GameObject& body = AddPart(object, "Body", design.body);
  body.CreateChild("Shadow").Add<BlobShadow>(BlobShadow::Setup{.size = {design.size.x, design.size.z}});
  // Designs from `FinishAsTraffic` have no axles of their own, so they end here without
  // `RollingWheels`.
  if (design.axles.empty()) return;
  std::vector<Ref<Transform>> axles;
  for (const Vec3& place : design.axles) axles.emplace_back(AddPart(body, "Axle", design.axle, place).transform);
  // Sits on `object`, whose movement it measures, while the axles are children of the body.
  object.Add<RollingWheels>(std::move(axles));
}

GameObject& AddGarageCar(GameObject& parent, const GarageCar& car) {
  GameObject& object = parent.CreateChild(car.design.name);
  MakeCar(object, car.design);
  object.Add<ShopGarage::CarModel>(ShopGarage::CarModel::Setup{car.type, car.design.name});
  if (car.design.lightBar) AddTopLights(object, *car.design.lightBar);
  if (car.design.deck) Fire::AddCrane(object, car.design);
  return object;
}

}  // namespace Content::Cars
