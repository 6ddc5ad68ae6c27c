#pragma once

#include "engine/scene/component.h"

/// Deactivates its object once the particle system on it has run its duration, in real seconds.
class TurnOffParticle final : public Component {
 private:
  void Awake() override;
  void OnEnable() override;

  float _particleDuration = 1.f;
};
