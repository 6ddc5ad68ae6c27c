#pragma once

#include "engine/scene/component.h"

/// The criminals' car.
class CriminalsAutopilot final : public Component {
 public:
  static inline Ref<CriminalsAutopilot> instance;
};
