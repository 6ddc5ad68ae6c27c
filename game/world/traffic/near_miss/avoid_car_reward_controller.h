#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Image;

namespace Wexo {

class Vehicle;

/// Pays a coin for every few near misses. A hit takes one off the count and flashes a frame round the screen.
class AvoidCarRewardController final : public Component {
 public:
  struct Setup {
    int needAvoidToReward = 5;
    /// Stretched over the screen and beyond it, and transparent.
    Ref<Image> collisionFrameImage;
    /// Of each half of the flash, in seconds.
    float collisionFrameAnimationDuration = 0.f;
    float targetFadeValue = 0.f;
    Ease fadeInEase = Ease::OutQuad;
    Ease fadeOutEase = Ease::OutQuad;
  };
  explicit AvoidCarRewardController(Setup setup) : _setup(setup) {}

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void CountNearMiss(Vehicle& vehicle);
  void CountHit(Vehicle& vehicle);
  void Flash();
  /// From 0, at rest, to 1, where the frame fits its anchors exactly.
  void CloseFrameIn(float share);

  Setup _setup;
  Sequence _collisionFrameSequence;
  // Between them they are the four offsets of the frame at rest.
  Vec2 _restPosition;
  Vec2 _restSizeDelta;
  int _avoidCounter = 0;
};

}  // namespace Wexo
