#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class SkeletonAnimation;

/// An animal at the fire. It calls from its window, comes down the ladder and is glad of a wash.
class FireMissionCharacter final : public Component {
 public:
  struct Setup {
    Ref<SkeletonAnimation> animationController;
    /// For the hose; it is on only between the rescue and the wash.
    Ref<Collider> colliderRef;
    Ref<GameObject> finger;
    /// Seconds without a touch before the finger shows.
    float fingerTimerPlay = 6.f;
  };
  explicit FireMissionCharacter(Setup setup) : _setup(setup) {}

  void Initialize();
  void WalkDownTheStairs();
  void OnCharacterWashed();

  bool isCharacterWashed = false;

 private:
  void Update() override;

  void CallForHelp();
  Routine WalkToSafety();
  Routine Walk(std::vector<Vec3> path, std::string_view animation);
  void Loop(std::string_view animation);

  Setup _setup;
  float _timer = 0.f;
  bool _switchOnOffFinger = true;
};
