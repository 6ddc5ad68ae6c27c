/*
 * Settings and interface of a follower that eases after a target: Setup gives the starting
 * figures, and the chainable setters overwrite single ones for the next LateUpdate.
 */
#pragma once

#include "engine/scene/component.h"

/// Trails any object and keeps it in view.
class SmoothFollow final : public Component {
 public:
  struct Setup {
    // Must be set before the first LateUpdate, which dereferences it.
    Ref<Transform> target;
    float distance = 3.f;
    float height = 3.f;
    // Used only when followBehind is true.
    float xValue = 0.f;
    float damping = 5.f;
    bool smoothRotation = true;
    bool followBehind = true;
    float rotationDamping = 10.f;
    // In world axes, unlike the offset, which turns with the target.
    Vec3 PosDelta = kZero;
    // Shifts the point looked at; read only when smoothRotation is on.
    Vec3 RotDelta = kZero;
  };
  explicit SmoothFollow(Setup setup) : _setup(setup) {}

  SmoothFollow& SetDistance(float distance) { return With(_setup.distance, distance); }
  SmoothFollow& SetHeight(float height) { return With(_setup.height, height); }
  SmoothFollow& SetxValue(float xValue) { return With(_setup.xValue, xValue); }
  SmoothFollow& SetRotDelta(Vec3 delta) { return With(_setup.RotDelta, delta); }
  SmoothFollow& SetPosDelta(Vec3 delta) { return With(_setup.PosDelta, delta); }

 private:
  void LateUpdate() override;

  template <class T>
  SmoothFollow& With(T& field, T value) {
    field = value;
    return *this;
  }

  Setup _setup;
};
