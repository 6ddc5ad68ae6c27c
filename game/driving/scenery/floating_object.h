#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// Floats between where it stands and another point, for ever.
class FloatingObject final : public Component {
 public:
  struct Setup {
    Vec3 localEndPoint = kZero;
    float speed = 1.f;
    Ease interpolation = Ease::OutQuad;
  };
  explicit FloatingObject(Setup setup) : _setup(setup) {}

 private:
  void Awake() override;

  void Move();

  Setup _setup;
  Vec3 _localStartPoint = kZero;
  float _time = 0.f;
};
