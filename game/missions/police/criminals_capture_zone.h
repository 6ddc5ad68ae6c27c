#pragma once

#include "engine/scene/component.h"

/// The zone round the police car in which the criminals are caught.
class CriminalsCaptureZone final : public Component {
 public:
  void Activate() {}
  void Disable() {}
};
