/*
 * Dims and shrinks fire and steam by rewriting the settings of their particle systems. Each
 * controller records the settings at its start and works out each change from that record, so
 * repeated changes do not add up and a full fire can be brought back exactly.
 */
#include "game/missions/fire/fire_effects.h"

namespace {

// What is left of a fire just before it goes out.
constexpr float kLeastSize = 0.6f;
constexpr float kLeastOpacity = 0.2f;

std::vector<Color> Faded(std::vector<Color> colors, float opacity) {
  for (Color& color : colors) color.a *= opacity;
  return colors;
}

}  // namespace

void FireParticleController::Start() {
  const auto record = [](Ref<ParticleSystem> system, bool fades) {
    return Layer{system, system->setup.size, system->setup.colors, fades};
  };
  // Must come before the recording below, which would otherwise keep the old size for the flames.
  _setup.fireParticle->setup.size = kFlameSize;
  _layers = {record(_setup.fireParticle, true), record(_setup.sparklesParticle, false),
             record(_setup.glowParticle, true), record(_setup.smokeParticle, false)};
}

void FireParticleController::SetState(float state) {
  // Halfway, at 0.5, the size is 0.8 of the full one and the opacity of the fading layers 0.6.
  const float size = Lerp(kLeastSize, 1.f, state);
  for (const Layer& layer : _layers) {
    layer.system->setup.size = {layer.size.low * size, layer.size.high * size};
    if (layer.fades) layer.system->setup.colors = Faded(layer.colors, Lerp(kLeastOpacity, 1.f, state));
  }
}

void FireParticleController::Deactivate() {
  // Restores the full look first, so the next user of the object does not get a dwindled fire.
  SetState(1.f);
  gameObject.SetActive(false);
}

void SteamParticleController::Start() {
  _startColors = _setup.particleRef->setup.colors;
  gameObject.SetActive(false);
}

void SteamParticleController::StartEmission() {
  gameObject.SetActive(true);
  // Calls off a countdown that is still running, which sees the flag when it next wakes.
  _delayedDeactivating = false;
  _setup.particleRef->setup.colors = _startColors;
}

void SteamParticleController::StopEmission() {
  if (!gameObject.ActiveSelf()) return;
  _setup.particleRef->setup.colors = Faded(_startColors, 0.f);
  StartRoutine(DeleyedDeactivating());
}

Routine SteamParticleController::DeleyedDeactivating() {
  // Water that keeps missing calls for a stop with every ray; only the first starts the countdown,
  // and the others leave its timer alone.
  if (std::exchange(_delayedDeactivating, true)) co_return;
  _deactivateTimer = _setup.timeBeforeDeactivate;
  while (_delayedDeactivating && _deactivateTimer > 0.f) {
    _deactivateTimer -= _setup.updateStep;
    co_await Seconds(_setup.updateStep);
  }
  if (_delayedDeactivating) gameObject.SetActive(false);
}
