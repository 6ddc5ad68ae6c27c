/*
 * Fills the roads around the player's car and removes agents that it has left behind. The base
 * finds the pools and makes the starting attempts; the derived class then spawns from two more
 * places, a refill ahead of the car once a second and a burst on the side toward which it turns.
 * The start of a turn clears agents that are off the screen, and its end clears those that are not
 * in front. Roads are picked through `RoadsBetween`, and removals here go through
 * `DeactivateAgents`.
 */
#include "game/world/traffic/spawning/traffic_system_base.h"

#include "game/driving/car/car_controller.h"
#include "game/driving/utility/extensions.h"
#include "game/driving/utility/front_zone_contains_tester.h"
#include "game/world/traffic/agent.h"

using namespace Extensions;

namespace Wexo::Traffic {

namespace {

constexpr float kRefillSeconds = 1.f;
constexpr float kRefillHalfWidth = 16.f;
// Below zero because `RoadsBetween` compares strictly: a lower bound of 0 would leave out a road
// at distance 0.
constexpr float kAnyDistance = -1.f;

const Transform& PlayerCar() { return CarController::instance->transform; }

}  // namespace

float TrafficSystemBase::GetAgentSpeedFromKPH(int kph) { return Agent::GetAgentSpeedFromKPH(kph); }

const std::vector<Ref<Road>>& TrafficSystemBase::Roads() {
  // The search is repeated while the list is empty; once roads are found, the list is kept.
  if (m_Roads.empty()) m_Roads = FindComponents<Road>();
  return m_Roads;
}

void TrafficSystemBase::Start() {
  FindPools(_setup.poolNames);
  if (!_setup.spawnOnStart) return;
  for (int attempt = 0; attempt < _setup.maxRoadVehicles; ++attempt) {
    // With the default far distance of 300, the starting roads may lie up to 600 away.
    StartupGenerateAndSpawnRoad(true, 0.f, 2.f * static_cast<float>(_setup.maxFarDist));
  }
}

void TrafficSystemGameBase::Awake() { frontZoneContainsTester = gameObject.Get<FrontZoneContainsTester>(); }

void TrafficSystemGameBase::OnEnable() {
  CarController::instance->OnTurnCompleted.Add({this, &TrafficSystemGameBase::CarController_OnTurnCompleted});
  CarController::instance->OnTurnStart.Add({this, &TrafficSystemGameBase::OnTurnStart});
}

void TrafficSystemGameBase::OnDisable() {
  // The car may be gone before this object is disabled, and then there is nothing to unsubscribe
  // from.
  if (!CarController::instance) return;
  CarController::instance->OnTurnCompleted.Remove({this, &TrafficSystemGameBase::CarController_OnTurnCompleted});
  CarController::instance->OnTurnStart.Remove({this, &TrafficSystemGameBase::OnTurnStart});
}

void TrafficSystemGameBase::Start() {
  // The base start comes first, since the refill spawns before its first wait and needs the pools.
  TrafficSystemBase::Start();
  StartRoutine(Refill());
}

void TrafficSystemGameBase::EnableOrDisableTraffic(bool enable, bool clearExisting) {
  // Switching traffic off stops new spawns, but agents already out stay unless `clearExisting` is
  // set.
  trafficEnabled = enable;
  if (clearExisting) DeactivateAgents([](const Agent&) { return true; });
}

void TrafficSystemGameBase::StartupGenerateAndSpawnRoad(bool /*reset*/, float minDist, float maxDist) {
  if (!trafficEnabled) return;
  const auto isSeenAhead = [](const Transform& road) {
    return FrontTest(PlayerCar(), road.Position()) && IsVisible(road);
  };
  Spawn(RandomOne(RoadsBetween(minDist, maxDist, isSeenAhead)));
}

Routine TrafficSystemGameBase::Refill() {
  const auto nearEdge = static_cast<float>(_setup.minFarDist);
  const auto farEdge = static_cast<float>(_setup.maxFarDist);
  const auto isInFrontZone = [this, farEdge](const Transform& road) {
    return frontZoneContainsTester->TestIsInside(kRefillHalfWidth, farEdge, PlayerCar(), road.Position());
  };
  // The loop keeps running while traffic is off, so switching it on again takes effect at the next
  // round.
  while (true) {
    // With 97 of 100 out, three attempts are made. The number can be negative, as a turn spawns
    // without looking at the maximum: 98 and 5 more give -3, and nothing is added.
    if (int missing = CountMissing(_setup.maxRoadVehicles); trafficEnabled && missing > 0) {
      const std::vector<Ref<Road>> candidates = RoadsBetween(nearEdge, farEdge, isInFrontZone);
      while (missing-- > 0) Spawn(RandomOne(candidates));
    }
    co_await Seconds(kRefillSeconds);
  }
}

void TrafficSystemGameBase::OnTurnStart(Transform& /*tr*/, bool isRight) {
  if (!trafficEnabled) return;
  // This has to come before the spawning below, or new agents on side roads still off the screen
  // would be removed at once.
  DeactivateAgents([](const Agent& agent) { return !agent.IsVisible(); });
  const auto isOnSideOfTurn = [isRight](const Transform& road) {
    return TestLeftOrRigtDir(PlayerCar(), road.Position()) == (isRight ? 1.f : -1.f);
  };
  int attemptsLeft = _setup.maxSpawnRoadVehiclesOnTurn;
  for (const Ref<Road> road : RoadsBetween(kAnyDistance, static_cast<float>(_setup.minFarDist), isOnSideOfTurn)) {
    // A failed attempt uses up one of the allowance too. With the default of 5, the first five
    // matching roads are tried, in the order of `Roads()`.
    if (attemptsLeft-- > 0) Spawn(road);
  }
}

void TrafficSystemGameBase::CarController_OnTurnCompleted() {
  // This runs even while traffic is off, unlike the work at the start of a turn.
  DeactivateAgents([](const Agent& agent) { return !FrontTest(PlayerCar(), agent.transform.Position()); });
}

std::vector<Ref<Road>> TrafficSystemGameBase::RoadsBetween(float minDist, float maxDist,
                                                           const std::function<bool(const Transform&)>& test) {
  std::vector<Ref<Road>> found;
  for (const Ref<Road> road : Roads()) {
    const float distance = GetDistanceNoY(PlayerCar(), road->transform);
    // The distance is checked first, so `test` runs just for roads inside the band.
    if (distance > minDist && distance < maxDist && test(road->transform)) found.push_back(road);
  }
  return found;
}

void TrafficSystemGameBase::DeactivateAgents(const std::function<bool(const Agent&)>& isUnwanted) {
  // Each takes itself off the list.
  for (const Ref<Agent> agent : std::vector(currentAgents)) {
    // The loop goes over a copy because deactivating a vehicle calls `Forget`, which erases from
    // `currentAgents`.
    if (agent && isUnwanted(*agent)) agent->Deactivate();
  }
  // Drops what no event has removed, such as empty references and inactive agents, so that
  // `CountMissing` does not count them as out.
  std::erase_if(currentAgents, [](Ref<Agent> agent) { return !agent || !agent->gameObject.ActiveSelf(); });
}

}  // namespace Wexo::Traffic
