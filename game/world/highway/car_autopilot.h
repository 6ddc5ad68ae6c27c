#pragma once

#include "engine/scene/component.h"

/// A car of the highway's traffic.
class CarAutopilot final : public Component {
 public:
  void BumpCar() {}
  void DestroyCar() {}

  /// It drives in the oncoming lane.
  bool isCounterCar = false;
};
