#pragma once

#include "engine/scene/component.h"

/// Generates the highway's traffic.
class HighwayTraficControler final : public Component {
 public:
  static inline Ref<HighwayTraficControler> instance;

  void SetTraficEnableState(bool /*enableState*/, bool /*setStateImidiately*/) {}
};
