#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Lies on the road under the saucer, smaller and paler the higher that flies.
class UFOShadow final : public Component {
 public:
  struct Setup {
    Ref<Transform> ufoTransform;
    Ref<SpriteRenderer> spRenderer;
    float heightOfRoad = 0.51f;
    float maxDistanceCoef = 1.1f;
    float minDistanceCoef = 0.5f;
  };
  explicit UFOShadow(Setup setup) : _setup(setup) {}

  /// Takes the saucer's present height for its usual one.
  void InitShadow();
  void ShadowUpdate();

 private:
  float UfoDistance() const { return std::abs(_setup.ufoTransform->Position().y - _setup.heightOfRoad); }

  Setup _setup;
  float _startDistanceUFO = 0.f;
  Vec3 _startScale = kOne;
};
