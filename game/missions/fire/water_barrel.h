#pragma once

#include "engine/scene/component.h"

class Road;

/// A barrel of water on the road.
class WaterBarrel final : public Component {
 public:
  Ref<Road> roadReference;
};
