#pragma once

#include <string>
#include <vector>

#include "game/world/traffic/graph/nav_section.h"

class Pool;
namespace Wexo {
class Agent;
}

namespace Wexo::Traffic {

/// What every spawner has: the pools that it draws from, and the agents that it has out.
class AgentSpawner : public Component {
 public:
  const std::vector<Ref<Agent>>& CurrentAgents() const { return currentAgents; }

 protected:
  void FindPools(const std::vector<std::string>& poolNames);
  /// An active agent from a random pool; empty when that pool is missing or has run out.
  Ref<Agent> TakeAgent(const Transform& place);
  /// Sets a vehicle going on a free road and lists it until it is deactivated. Answers where, if it did.
  std::optional<VehicleSpawn> SpawnVehicle(Ref<Road> road);
  int CountMissing(int wanted) const { return wanted - static_cast<int>(currentAgents.size()); }

  std::vector<Ref<Agent>> currentAgents;

 private:
  void Forget(Agent& agent);

  std::vector<Ref<Pool>> pools;
};

}  // namespace Wexo::Traffic
