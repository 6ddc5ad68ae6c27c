#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

/// The light bar on a car's roof: groups of one-particle emitters that flash in turn. It starts switched off.
class TopLights final : public Component {
 public:
  struct ParticleCollection {
    std::vector<Ref<ParticleSystem>> particles;
  };
  struct Setup {
    /// In flashing order.
    std::vector<ParticleCollection> particles;
    float cycleTime = 1.f;
    std::uint8_t amountPerCycle = 2;
  };
  explicit TopLights(Setup setup) : _setup(std::move(setup)) {}

  bool isActive() const { return _isActive; }
  void Toggle(bool overrideState);
  void Toggle() { Toggle(!_isActive); }

  float cycleTime() const { return _setup.cycleTime; }
  /// Switches the lights off too.
  void SetCycleTime(float seconds);

 private:
  void Awake() override { Refresh(); }

  void Refresh();
  void Extinguish();
  Routine StartGroups();

  Setup _setup;
  float _singleParticleTime = 0.f;
  RoutineHandle _initRoutine;
  bool _isActive = true;
};
