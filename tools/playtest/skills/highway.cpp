/*
 * Sets up rides that start on the highway and drives them round the traffic. The lane is chosen
 * anew each frame from the cars ahead, and goes to the driving skills as the side to keep to.
 */
#include "tools/playtest/skills/highway.h"

#include "content/highway/layout.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/shell/progress/game_settings.h"
#include "game/world/highway/car_autopilot.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "tools/playtest/skills/missions.h"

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
    // With this car at 100 and another at 120 the way is 15.5, or 7.75 if that one is a counter
    // car. One at 102 gives a negative way, and one at 95 is already behind.
    way = std::min(way, (place.z - z - kCarLength) * (other->isCounterCar ? 0.5f : 1.f));
  }
  return way;
}

}  // namespace

void RideFromHighway(Player::Setup& setup) {
  SkipTutorial(setup);
  GameSettings::SetCoinsAmount(500);
  setup.tuning.rideStartsInCity = setup.tuning.saucerAppears = setup.tuning.monsterAppears = 0.f;
}

void RideUnderSaucer(Player::Setup& setup) {
  RideFromHighway(setup);
  // Must follow the shared setup, which sets this to 0.
  setup.tuning.saucerAppears = 1.f;
}

void PickUpOnHighway(Player& child) {
  StartMission(child, MissionType::Taxi);
  FollowArrowUntil(child, "the taxi stops", std::not_fn(TouchController::Active), {.side = FreeLane});
  // The controls also go away for other reasons than a pick-up, so the result panel must not be
  // open.
  child.Expect(IsCarOnHighway() && !IsResultOpen(), "the passenger is reached in time");
  child.Wait(2.5f);
  child.Shot("lay-by");
  child.WaitUntil("the passenger is aboard", TouchController::Active);
}

bool IsCarOnHighway() { return CarController::instance->CurrentDriveMode() == CarController::DriveMode::Highway; }

float FreeLane() {
  if (!IsCarOnHighway()) return 0.f;
  const float present = Clamp(std::round(CarController::instance->transform.Position().x / kLaneWidth), -1.f, 1.f);
  // Each lane of distance costs 1, so small gains do not make the car swerve. From the left lane
  // the cost is counted from the middle: with all lanes free, left scores 21 and middle 22, and
  // the car moves back.
  const auto merit = [&](float side) { return FreeWay(side) - std::abs(side - std::max(present, 0.f)); };
  // Only the present lane and its neighbours are compared, so the car never crosses two lanes at
  // once.
  return std::ranges::max({std::max(present - 1.f, -1.f), present, std::min(present + 1.f, 1.f)}, {}, merit);
}

void DriveBackToCity(Player& child) {
  DriveOnUntil(child, "the car is back in the city", std::not_fn(IsCarOnHighway), {.speed = 0.f, .side = FreeLane});
}
