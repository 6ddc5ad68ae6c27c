#pragma once

#include "engine/scene/component.h"

class Road;

/// A bag of stolen money on the road.
class MoneyBag final : public Component {
 public:
  Ref<Road> roadReference;
};
