#include "tools/playtest/skills/highway.h"

#include "content/highway/layout.h"
#include "game/driving/car/car_controller.h"
#include "game/world/highway/car_autopilot.h"
#include "game/world/highway/highway_trafic_controler.h"

namespace {

using Content::Highway::kLaneWidth;

/// No lane is better than one that is free for so far.
constexpr float kFarEnough = 22.f;
constexpr float kCarLength = 4.5f;

/// How far the car can drive in that lane; negative with another car beside it.
float FreeWay(float side) {
  const float z = CarController::instance->transform.Position().z;
  float way = kFarEnough;
  for (const Ref<CarAutopilot> other : HighwayTraficControler::instance->gameObject.GetAllInChildren<CarAutopilot>()) {
    const Vec3 place = other->transform.Position();
    if (std::abs(place.x - side * kLaneWidth) > 1.f || place.z < z - kCarLength) continue;
    way = std::min(way, (place.z - z - kCarLength) * (other->isCounterCar ? 0.5f : 1.f));
  }
  return way;
}

}  // namespace

bool IsCarOnHighway() { return CarController::instance->CurrentDriveMode() == CarController::DriveMode::Highway; }

float FreeLane(std::optional<float> wish) {
  if (!IsCarOnHighway()) return 0.f;
  const float present = Clamp(std::round(CarController::instance->transform.Position().x / kLaneWidth), -1.f, 1.f);
  const auto merit = [&](float side) { return FreeWay(side) - std::abs(side - wish.value_or(std::max(present, 0.f))); };
  return std::ranges::max({std::max(present - 1.f, -1.f), present, std::min(present + 1.f, 1.f)}, {}, merit);
}

void DriveBackToCity(Player& child) {
  DriveOnUntil(child, "the car is back in the city", std::not_fn(IsCarOnHighway),
               {.speed = 0.f, .side = [] { return FreeLane(); }});
}
