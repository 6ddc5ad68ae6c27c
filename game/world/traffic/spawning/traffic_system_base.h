#pragma once

#include <functional>

#include "game/world/traffic/spawning/agent_spawner.h"

class FrontZoneContainsTester;

namespace Wexo::Traffic {

/// A spawner for the whole city, which fills the roads when the scene starts.
class TrafficSystemBase : public AgentSpawner {
 public:
  struct Setup {
    bool trafficEnabled = true;
    std::vector<std::string> poolNames;
    bool spawnOnStart = true;
    int maxRoadVehicles = 100;
    // The band ahead of the player in which the traffic is topped up. A turn fills what is nearer than that.
    int maxFarDist = 300;
    int minFarDist = 100;
    int maxSpawnRoadVehiclesOnTurn = 5;
  };
  explicit TrafficSystemBase(Setup setup) : trafficEnabled(setup.trafficEnabled), _setup(std::move(setup)) {}

  static float GetAgentSpeedFromKPH(int kph);

  /// Those of the scene, junctions included.
  const std::vector<Ref<Road>>& Roads();
  Ref<Transform> GetPedestrianDestination() { return DrawPedestrianDestination(Roads()); }
  /// One attempt, on a road ahead that is on the screen.
  virtual void StartupGenerateAndSpawnRoad(bool reset, float minDist, float maxDist) = 0;

  bool trafficEnabled;

 protected:
  void Start() override;

  const Setup _setup;

 private:
  std::vector<Ref<Road>> m_Roads;
};

/// Keeps agents only where the player is about to look. Its object carries a `FrontZoneContainsTester`.
class TrafficSystemGameBase : public TrafficSystemBase {
 public:
  using TrafficSystemBase::TrafficSystemBase;

  void EnableOrDisableTraffic(bool enable, bool clearExisting);
  void StartupGenerateAndSpawnRoad(bool reset, float minDist, float maxDist) override;
  /// One attempt. An empty road is ignored.
  virtual void Spawn(Ref<Road> road) = 0;

 protected:
  void Awake() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Routine Refill();
  void OnTurnStart(Transform& tr, bool isRight);
  void CarController_OnTurnCompleted();

  /// Of the roads whose distance from the player lies strictly between the two, those that pass the test.
  std::vector<Ref<Road>> RoadsBetween(float minDist, float maxDist, const std::function<bool(const Transform&)>& test);
  void DeactivateAgents(const std::function<bool(const Agent&)>& isUnwanted);

  Ref<FrontZoneContainsTester> frontZoneContainsTester;
};

}  // namespace Wexo::Traffic
