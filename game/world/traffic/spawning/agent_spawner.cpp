/*
 * Draws agents from random pools, sends vehicles onto roads and keeps the list of those that are
 * out. A vehicle stays listed until its deactivation event calls `Forget`, which makes room for
 * another.
 */
#include "game/world/traffic/spawning/agent_spawner.h"

#include "game/driving/pools/pool_manager.h"
#include "game/driving/utility/extensions.h"
#include "game/world/traffic/vehicle.h"

namespace Wexo::Traffic {

void AgentSpawner::FindPools(const std::vector<std::string>& poolNames) {
  for (const std::string& name : poolNames) pools.push_back(PoolManager::GetPoolByName(name));
}

Ref<Agent> AgentSpawner::TakeAgent(const Transform& place) {
  const Ref<Pool> pool = Extensions::RandomOne(pools);
  const Ref<GameObject> object = pool ? pool->GetPooledObject(place.Position(), true) : nullptr;
  if (!object) return {};
  object->transform.SetRotation(place.Rotation());
  return object->Get<Agent>();
}

std::optional<VehicleSpawn> AgentSpawner::SpawnVehicle(Ref<Road> road) {
  const std::optional<VehicleSpawn> spawn = road ? road->TryGetVehicleSpawn() : std::nullopt;
  // No agent is taken from a pool until the road has offered a place, so none is activated in
  // vain.
  const Ref<Agent> agent = spawn ? TakeAgent(*spawn->spawn) : nullptr;
  if (!agent) return std::nullopt;
  agent.As<Vehicle>()->Initialize(*road, *spawn->destination);
  currentAgents.push_back(agent);
  agent->OnDeactivated.Add({this, &AgentSpawner::Forget});
  return spawn;
}

void AgentSpawner::Forget(Agent& agent) {
  std::erase(currentAgents, Ref(agent));
  // `SpawnVehicle` subscribes anew each time, so a pooled agent that kept its old handler would
  // gather duplicates.
  agent.OnDeactivated.Remove({this, &AgentSpawner::Forget});
}

}  // namespace Wexo::Traffic
