#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Swells its object in one second and shrinks it back in the next.
class EndlessPulsator final : public Component {
 public:
  struct Setup {
    Vec3 expectedScale = kOne;
    /// Whether a change takes as many seconds as it is large, instead of `scaleTime`.
    bool useScaleAsTime = false;
    float scaleTime = 0.2f;
    float restTime = 0.5f;
    Ease ease = Ease::OutQuad;
  };
  explicit EndlessPulsator(Setup setup) : _setup(setup) {}

 private:
  void Awake() override { _defaultScale = transform.LocalScale(); }
  void OnEnable() override { InvokeRepeating({this, &EndlessPulsator::Rescale}, 1.f, 1.f); }
  void OnDisable() override { CancelInvoke(); }

  void Rescale();
  Tween ScaleTo(Vec3 scale);

  Setup _setup;
  Tween _scaleTween;
  Vec3 _defaultScale = kOne;
};
