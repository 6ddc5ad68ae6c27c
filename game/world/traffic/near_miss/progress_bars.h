#pragma once

#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Image;
class ParticleSystem;

// A display for near misses. Nothing in the game moves it.

/// A filled image that runs to each new value.
class UIProgressBarBase : public Component {
 public:
  struct Setup {
    Ref<Image> progressImage;
    /// In seconds.
    float stepDuration = 0.f;
  };
  explicit UIProgressBarBase(Setup setup) : _bar(setup) {}

  /// False when that is the value already. With `increaseAndReset` the bar empties once it has got there.
  virtual bool TrySetProgress(float value, bool increaseAndReset, bool immediate);
  float TargetProgress() const { return _targetProgress; }

 protected:
  const Setup _bar;

 private:
  void Reset();

  Sequence _sequence;
  bool _mustReset = false;
  float _targetProgress = 0.f;
};

/// Sparks that follow the end of a bar's fill, in other colours when it falls.
class UIProgressBarAvoidCarEffect final : public Component {
 public:
  struct Setup {
    Ref<Transform> effectTransform;
    Ref<Transform> startEffectTransform;
    Ref<Transform> targetEffectTransform;
    std::vector<Ref<ParticleSystem>> particleSystems;
    Gradient successfulParticleGradient = Colors::kWhite;
    Gradient unsuccessfulParticleGradient = Colors::kWhite;
  };
  explicit UIProgressBarAvoidCarEffect(Setup setup) : _setup(std::move(setup)) {}

  void ChangeParticlePositionGradually(float previousValue, float targetValue, float duration, bool increaseAndReset);

 private:
  void Awake() override { ReturnToStart(); }

  void ReturnToStart();

  Setup _setup;
  Tween _tweener;
  bool _mustReset = false;
};

/// The bar with a coin that grows solid as it fills. Its object carries the effect too.
class UIProgressBarAvoidCar final : public UIProgressBarBase {
 public:
  UIProgressBarAvoidCar(Setup setup, Ref<Image> coinImage, Ref<Transform> coinTarget)
      : UIProgressBarBase(setup), _coinImage(coinImage), _coinTarget(coinTarget) {}

  static inline Ref<UIProgressBarAvoidCar> instance;

  bool TrySetProgress(float value, bool increaseAndReset, bool immediate) override;
  /// The coin flies to its target and vanishes, and grows again in its own place.
  void AnimateCoin();

 private:
  void Awake() override;

  Ref<Image> _coinImage;
  Ref<Transform> _coinTarget;
  Ref<UIProgressBarAvoidCarEffect> _effect;
  Vec3 _defaultCoinPosition;
  Tween _coinImageColorTweener;
};
