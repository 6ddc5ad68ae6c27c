#pragma once

#include "game/world/traffic/spawning/agent_spawner.h"

namespace Wexo::Traffic {

/// Keeps a number of agents inside its own collider, wherever the player is. An agent that leaves it is deactivated.
class TrafficSpawnZone : public AgentSpawner {
 public:
  struct Setup {
    std::vector<Ref<Road>> startupRoads;
    /// For topping up, while they are off the screen.
    std::vector<Ref<Road>> roads;
    int maxCount = 0;
    std::vector<std::string> poolNames;
  };
  explicit TrafficSpawnZone(Setup setup) : _setup(std::move(setup)) {}

  /// One attempt. An empty road is ignored.
  virtual void Spawn(Ref<Road> road) = 0;

 private:
  void Start() override;
  void OnTriggerExit(Collider& other) override;

  Routine Refill();

  Setup _setup;
};

class VehicleTrafficSpawnZone final : public TrafficSpawnZone {
 public:
  using TrafficSpawnZone::TrafficSpawnZone;

  void Spawn(Ref<Road> road) override { SpawnVehicle(road); }
};

/// It fills up once: a pedestrian that is deactivated still counts.
class PedestrainTrafficSpawnZone final : public TrafficSpawnZone {
 public:
  using TrafficSpawnZone::TrafficSpawnZone;

  void Spawn(Ref<Road> road) override;
};

}  // namespace Wexo::Traffic
