#pragma once

#include <vector>

#include "engine/render/particle_system.h"

/// The fire in one window, which dwindles as it is put out.
class FireParticleController final : public Component {
 public:
  struct Setup {
    Ref<ParticleSystem> fireParticle;
    Ref<ParticleSystem> sparklesParticle;
    Ref<ParticleSystem> glowParticle;
    Ref<ParticleSystem> smokeParticle;
  };
  explicit FireParticleController(Setup setup) : _setup(setup) {}

  /// Given to the flames whatever they were made with; scale their object to suit.
  static constexpr float kFlameSize = 8.f;

  /// From 1 for a full fire down to 0.
  void SetState(float state);
  /// Back to its pool, as a full fire.
  void Deactivate();

 private:
  /// One system as it was at the start.
  struct Layer {
    Ref<ParticleSystem> system;
    ParticleSystem::Range size;
    std::vector<Color> colors;
    bool fades;
  };

  void Start() override;

  Setup _setup;
  std::vector<Layer> _layers;
};

/// The steam where water meets fire. It must be active when its scene starts, and then switches itself off.
class SteamParticleController final : public Component {
 public:
  struct Setup {
    Ref<ParticleSystem> particleRef;
    /// In seconds.
    float timeBeforeDeactivate = 1.f;
    float updateStep = 0.5f;
  };
  explicit SteamParticleController(Setup setup) : _setup(setup) {}

  void StartEmission();
  /// What is in the air drifts away before the object goes off.
  void StopEmission();

 private:
  void Start() override;

  Routine DeleyedDeactivating();

  Setup _setup;
  std::vector<Color> _startColors;
  bool _delayedDeactivating = false;
  float _deactivateTimer = 0.f;
};
