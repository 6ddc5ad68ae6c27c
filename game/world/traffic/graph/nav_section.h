#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Wexo {
class Vehicle;
}

namespace Wexo::Traffic {

class NavSection;

/// The point at which a lane enters a section. It faces along the lane, and its collider is tagged "RoadConnection".
class NavConnection final : public Component {
 public:
  /// One of them at random; empty when there is none.
  Ref<NavConnection> GetOutConnection() const;

  /// Filled in by the section when it starts.
  Ref<NavSection> navSection;
  /// Where a vehicle may head from here. Each belongs to another section.
  std::vector<Ref<NavConnection>> outConnections;
};

struct VehicleSpawn {
  Ref<Transform> spawn;
  /// The first connection that the vehicle heads for.
  Ref<NavConnection> destination;
};

/// A stretch of the traffic's own graph, which knows the vehicles that are on it.
class NavSection : public Component {
 public:
  struct Setup {
    std::vector<VehicleSpawn> vehicleSpawns;
    std::vector<Ref<NavConnection>> connections;
    /// In km/h.
    int speedLimit = 20;
  };
  explicit NavSection(Setup setup) : _setup(std::move(setup)) {}

  /// One at random, and none while a vehicle is on the section.
  std::optional<VehicleSpawn> TryGetVehicleSpawn() const;
  /// A vehicle that is added twice must be removed twice.
  void RegisterVehicle(Vehicle& input, bool isAdd);
  /// Whether two or more trains are on it.
  bool HasActiveTrains() const;

  int speedLimit() const { return _setup.speedLimit; }
  const std::vector<Ref<Vehicle>>& CurrentVehicles() const { return m_CurrentVehicles; }

 protected:
  void Start() override;

 private:
  Setup _setup;
  std::vector<Ref<Vehicle>> m_CurrentVehicles;
};

/// A section on which the spawners may put agents.
class Road : public NavSection {
 public:
  explicit Road(Setup setup, std::vector<Ref<Transform>> pedestrianPoints = {})
      : NavSection(std::move(setup)), pedestrianSpawns(std::move(pedestrianPoints)) {}

  /// One at random; empty when there is none.
  Ref<Transform> TryGetPedestrianSpawn() const;

  /// Where pedestrians may appear, or walk to.
  const std::vector<Ref<Transform>> pedestrianSpawns;
};

/// A section of rail.
class Track final : public NavSection {
 public:
  using NavSection::NavSection;
};

/// A pedestrians' point of a road drawn among those that have any; empty when none has.
Ref<Transform> DrawPedestrianDestination(std::vector<Ref<Road>> roads);

}  // namespace Wexo::Traffic
