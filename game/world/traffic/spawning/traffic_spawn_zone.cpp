/*
 * Makes a few attempts to place agents at start, then tops the zone up once a second on roads that
 * are out of sight. Subclasses decide through `Spawn` what is placed.
 */
#include "game/world/traffic/spawning/traffic_spawn_zone.h"

#include "engine/physics/collider.h"
#include "game/driving/utility/extensions.h"
#include "game/world/traffic/agent.h"

using Extensions::RandomOne;

namespace Wexo::Traffic {

namespace {

constexpr float kZoneRefillSeconds = 1.f;

}  // namespace

void TrafficSpawnZone::Start() {
  FindPools(_setup.poolNames);
  // With three startup roads and a maximum of 10 there are four attempts; with a maximum of 2
  // there are two.
  const int attempts = std::min(_setup.maxCount, static_cast<int>(_setup.startupRoads.size()) + 1);
  for (int attempt = 0; attempt < attempts; ++attempt) Spawn(RandomOne(_setup.startupRoads));
  StartRoutine(Refill());
}

Routine TrafficSpawnZone::Refill() {
  while (true) {
    co_await Seconds(kZoneRefillSeconds);
    // A fresh copy each round, because which roads are visible changes as the camera moves.
    std::vector<Ref<Road>> unseen = _setup.roads;
    std::erase_if(unseen, [](Ref<Road> road) { return Extensions::IsVisible(road->transform); });
    // Each missing agent gets one attempt a round; a failed one waits for the next round.
    for (int missing = CountMissing(_setup.maxCount); missing > 0; --missing) Spawn(RandomOne(unseen));
  }
}

void TrafficSpawnZone::OnTriggerExit(Collider& other) {
  if (const Ref<Agent> agent = other.gameObject.Get<Agent>()) agent->Deactivate();
}

void PedestrainTrafficSpawnZone::Spawn(Ref<Road> road) {
  const Ref<Transform> place = road ? road->TryGetPedestrianSpawn() : nullptr;
  const Ref<Agent> agent = place ? TakeAgent(*place) : nullptr;
  if (!agent) return;
  agent->InitializePedestrain();
  currentAgents.push_back(agent);
}

}  // namespace Wexo::Traffic
