#pragma once

#include "engine/scene/component.h"

/// Drifts to an end point and begins again at the start, as its owner calls it.
class RepeatableMove final : public Component {
 public:
  struct Setup {
    Vec3 startPosition = kZero;
    Vec3 endPosition = kZero;
    float movingSpeed = 0.f;
  };
  explicit RepeatableMove(Setup setup) : _setup(setup) {}

  void UpdatePosition() {
    const Vec3 position = MoveTowards(transform.Position(), _setup.endPosition, _setup.movingSpeed * Time::Delta());
    transform.SetPosition(Approximately(position, _setup.endPosition) ? _setup.startPosition : position);
  }

 private:
  Setup _setup;
};
