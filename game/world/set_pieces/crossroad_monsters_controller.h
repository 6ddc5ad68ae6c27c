#pragma once

#include "engine/scene/component.h"

/// The monsters that jump onto the highway.
class CrossroadMonstersController final : public Component {
 public:
  static inline Ref<CrossroadMonstersController> instance;

  void OnMonsterHitted() {}
};
