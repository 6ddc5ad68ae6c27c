#pragma once

#include "engine/scene/component.h"

/// A house that can burn.
class HouseWithFire final : public Component {
 public:
  Ref<Transform> cameraPosition;
};
