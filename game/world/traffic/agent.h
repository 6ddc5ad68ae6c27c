#pragma once

#include "game/world/traffic/graph/wait_zone.h"

class VisibleHandler;

namespace Wexo {

class LaneFollower;

/// A member of the city's traffic. Its object carries a `LaneFollower` and a collider. On its own it is a pedestrian.
class Agent : public Component {
 public:
  struct Setup {
    Ref<VisibleHandler> curVisibleHandler;
    Traffic::TrafficType type = Traffic::TrafficType::Pedestrian;
    /// In km/h.
    int maxSpeed = 20;
    /// A pedestrian that comes near it walks on to other points. One without it stands.
    Ref<Transform> destination;
  };
  explicit Agent(Setup setup) : _agent(setup), _destination(setup.destination) {}

  /// In units per second.
  static constexpr float GetAgentSpeedFromKPH(int kph) { return static_cast<float>(kph) * 0.02f; }

  void InitializePedestrain() {}
  virtual bool CheckStop() const { return isWaiting; }
  /// Raises `OnDeactivated`, then goes back to the pool.
  virtual void Deactivate();

  bool IsVisible() const { return _isVisible; }
  int maxSpeed() const { return _agent.maxSpeed; }

  Event<Agent&> OnDeactivated;
  /// In units per second.
  float speed = 0.f;
  /// Held by a closed wait zone.
  bool isWaiting = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  virtual void VisibleHandler_OnBecameVisibleEvent() { _isVisible = true; }
  virtual void VisibleHandler_OnBecameInVisibleEvent() { _isVisible = false; }

  LaneFollower& Follower();

 private:
  void WalkOnAfterArriving();

  Setup _agent;
  Ref<LaneFollower> _navMeshAgent;
  Ref<Transform> _destination;
  Ref<Traffic::WaitZone> _currentWaitZone;
  bool _isVisible = false;
};

}  // namespace Wexo
