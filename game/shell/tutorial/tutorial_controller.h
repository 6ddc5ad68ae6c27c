#pragma once

#include "engine/scene/component.h"
#include "game/shell/tutorial/turn_direction.h"

/// The first run's driving lesson.
class TutorialController final : public Component {
 public:
  using TurnDirection = ::TurnDirection;

  static inline Ref<TutorialController> instance;

  void StartTutorial() {}

 private:
  void Awake() override { instance = this; }
};
