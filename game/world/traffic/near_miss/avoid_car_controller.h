#pragma once

#include "engine/scene/component.h"

namespace Wexo {

class Vehicle;

/// Marks the larger collider round a vehicle, on a child of it.
class TrafficVehicleAvoidZone final : public Component {
 public:
  explicit TrafficVehicleAvoidZone(Ref<Wexo::Vehicle> owner) : vehicle(owner) {}

  const Ref<Wexo::Vehicle> vehicle;
};

/// Rides with the player's car, on a collider of its own. A vehicle that it touches crashes; one whose avoid zone it
/// passes through without a touch is a near miss.
class AvoidCarController final : public Component {
 public:
  static inline Event<Vehicle&> Successfully;
  static inline Event<Vehicle&> Unsuccessfully;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::vector<Ref<Vehicle>> _avoidingNowList;
};

}  // namespace Wexo
