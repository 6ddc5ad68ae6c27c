/*
 * Starts the groups of lights one after another, a flash apart, and stops and clears them all when
 * switched off.
 */
#include "game/driving/car/top_lights.h"

#include "engine/render/particle_system.h"

void TopLights::SetCycleTime(float seconds) {
  _setup.cycleTime = seconds;
  Refresh();
}

void TopLights::Refresh() {
  const float flashes = _setup.amountPerCycle;
  // Two flashes and two groups in a 1 second cycle give 1 / 4 = 0.25 seconds. The lower bound of 1
  // keeps an empty setup from dividing by zero.
  _singleParticleTime = _setup.cycleTime / std::max(flashes * static_cast<float>(_setup.particles.size()), 1.f);
  for (const ParticleCollection& group : _setup.particles) {
    for (const Ref<ParticleSystem> light : group.particles) {
      light->setup.rate = flashes * 0.5f;
      light->setup.lifetime = _singleParticleTime;
      light->setup.maxParticles = 1;
    }
  }
  // Toggle returns early when the lights are already off, so the emitters are cleared here in
  // either case.
  Extinguish();
  Toggle(false);
}

void TopLights::Toggle(bool overrideState) {
  if (std::exchange(_isActive, overrideState) == overrideState) return;
  // Otherwise a start still under way would light the remaining groups after a switch-off.
  _initRoutine.Stop();
  if (_isActive) {
    _initRoutine = StartRoutine(StartGroups());
  } else {
    Extinguish();
  }
}

void TopLights::Extinguish() {
  for (const ParticleCollection& group : _setup.particles) {
    for (const Ref<ParticleSystem> light : group.particles) {
      light->Clear();
      light->Stop();
    }
  }
}

Routine TopLights::StartGroups() {
  for (const ParticleCollection& group : _setup.particles) {
    for (const Ref<ParticleSystem> light : group.particles) light->Play();
    co_await Seconds(_singleParticleTime);
  }
}
