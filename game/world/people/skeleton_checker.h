#pragma once

#include "engine/scene/component.h"

class SkeletonAnimation;

/// For developers: plays every animation of a figure in turn.
class SkeletonChecker final : public Component {
 public:
  explicit SkeletonChecker(Ref<SkeletonAnimation> skAnimation) : _skAnimation(skAnimation) {}

  void CheckAnimations() { StartRoutine(PlayAll()); }

 private:
  Routine PlayAll();

  Ref<SkeletonAnimation> _skAnimation;
};
