#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class SkeletonAnimation;

/// Draws a skin, an animation and a start time for the figure on its object.
class RandomSkeletonAnimation final : public Component {
 public:
  struct Setup {
    bool autoStart = true;
    /// After the automatic start. A figure that is dressed again later must keep its randomiser.
    bool autoDestroy = true;
    bool m_RandomizeSkins = true;
    std::vector<std::string> m_IgnoredSkins;
    bool m_RandomizeAnimations = true;
    std::vector<std::string> m_RandomAnimations;
    bool m_RandomizeStartFrame = false;
    /// Leaves the figure's animation off at the start, for whoever switches it on when it is seen.
    bool turnOffAnimatorOnAwake = false;
  };
  explicit RandomSkeletonAnimation(Setup setup) : _setup(std::move(setup)) {}

  /// Initialises the figure anew first.
  void Run();
  /// Answers with the skin's name, which is empty when none was drawn.
  std::string RunAndGetName();
  Ref<SkeletonAnimation> GetSkeletonAnimation() const;

 private:
  void Start() override;

  Setup _setup;
};
