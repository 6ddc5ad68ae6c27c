#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class SkeletonAnimation;

/// A police figure that stands about in a cut-scene, and now and then does something else.
class PoliceGuardBehaviour final : public Component {
 public:
  struct Setup {
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string deffaultAnimation;
    std::vector<std::string> extraAnimations;
  };
  explicit PoliceGuardBehaviour(Setup setup) : _setup(std::move(setup)) {}

  /// No more extras; what is playing goes on.
  void StopAnimation() { _isPaused = true; }
  void StartAnimation() { _isPaused = false; }

 private:
  void OnEnable() override;
  void OnDisable() override { _routine.Stop(); }

  Routine Fidget();

  Setup _setup;
  RoutineHandle _routine;
  bool _isPaused = false;
};
