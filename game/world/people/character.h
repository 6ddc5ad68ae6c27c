#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

class SkeletonAnimation;

inline constexpr std::array<std::string_view, 5> kIdleAnimations{"Idle", "talk", "standIdleNeutral", "standIdle",
                                                                 "reads_standing_newspaper"};
inline constexpr std::array<std::string_view, 4> kWalkAnimations{"walk_1_main", "walk_2_main", "walkWithBag",
                                                                 "walkWithSuitCase"};

/// Somebody who faces the main camera. The figure is the first child.
class Character : public Component {
 public:
  enum class CharacterType { Standing, Walking, Seating };

  explicit Character(CharacterType type = CharacterType::Standing) : characterType(type) {}

  /// Drawn among those that suit the type.
  std::string_view GetAnimationName() const;

  CharacterType characterType;
  Ref<SkeletonAnimation> animationController;

 protected:
  void Awake() override;
  void Update() override;
};

/// On a character's figure: switches the figure and its `Character` off while nobody sees them.
class CharacterAnimationDisabler : public Component {
 protected:
  void Awake() override;
  void OnBecameVisible() override { OnVisible(); }
  void OnBecameInvisible() override { OnInvisible(); }

  virtual void OnVisible() { SetRunning(true); }
  virtual void OnInvisible() { SetRunning(false); }

 private:
  void SetRunning(bool running);

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<Character> _character;
};
