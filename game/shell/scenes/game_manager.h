#pragma once

#include "engine/scene/component.h"

/// Starts the game scene: the music, the counter, and then the missions or the tutorial.
class GameManager final : public Component {
 public:
  static inline Ref<GameManager> instance;

 private:
  void Awake() override;
  void Start() override;
};
