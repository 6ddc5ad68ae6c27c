#pragma once

#include "game/world/traffic/spawning/traffic_system_base.h"

namespace Wexo::Traffic {

/// Keeps vehicles on the streets around the player's car.
class VehicleTraficSystem final : public TrafficSystemGameBase {
 public:
  using TrafficSystemGameBase::TrafficSystemGameBase;

  static inline Ref<VehicleTraficSystem> Instance;

  void Spawn(Ref<Road> road) override;

 private:
  void Awake() override;
};

/// Its counterpart for pedestrians, which spawns nobody.
class PedestrainTrafficSystem final : public TrafficSystemGameBase {
 public:
  using TrafficSystemGameBase::TrafficSystemGameBase;

  static inline Ref<PedestrainTrafficSystem> Instance;

  void Spawn(Ref<Road> /*road*/) override {}

 private:
  void Awake() override;
};

}  // namespace Wexo::Traffic
