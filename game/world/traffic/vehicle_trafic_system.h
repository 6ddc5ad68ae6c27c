#pragma once

#include "engine/scene/component.h"

namespace Wexo::Traffic {

/// Keeps vehicles on the streets around the player's car.
class VehicleTraficSystem final : public Component {
 public:
  static inline Ref<VehicleTraficSystem> Instance;

  void EnableOrDisableTraffic(bool /*enable*/, bool /*clearExisting*/) {}
};

}  // namespace Wexo::Traffic
