/*
 * Sprays water for as long as `_isActive` holds. Turning the hose on starts a routine that casts a
 * ray at once and then every 0.2 seconds, and what the ray hits decides the effect: a window is
 * told of the water and may give off steam, an animal gets washed. Hiding the hose also stops its
 * water.
 */
#include "game/missions/fire/fire_hose.h"

#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/tags.h"
#include "game/missions/fire/fire_effects.h"
#include "game/missions/fire/fire_mission_character.h"
#include "game/missions/fire/fire_window.h"

namespace {
constexpr float kWaterReach = 100.f;
}

void FireHose::SetIsActive(bool active) {
  // Repeated calls with the same value end here, so holding the hose on does not add routines or
  // restart the sound.
  if (std::exchange(_isActive, active) == active) return;
  _setup.waterParticleObject->SetActive(active);
  if (active) {
    StartRoutine(RaysastToWindow());
    Game::AudioHandler::StartHoseSound();
  } else {
    _setup.steamParticleController->StopEmission();
    Game::AudioHandler::StopHoseSound();
  }
}

void FireHose::SetIsEnabled(bool enabled) {
  if (std::exchange(_isEnabled, enabled) == enabled) return;
  StopParticles();
  gameObject.SetActive(enabled);
}

void FireHose::StopParticles() {
  // Clearing the flag is what ends the ray routine, at its next waking.
  _isActive = false;
  _setup.outOfwaterParticleObject->SetActive(false);
  _setup.waterParticleObject->SetActive(false);
}

void FireHose::RunOutOfWaterAnimation() {
  // Changes only what is seen: `_isActive` stays as it was, and a ray routine that is running goes
  // on.
  _setup.waterParticleObject->SetActive(false);
  _setup.outOfwaterParticleObject->SetActive(true);
}

Routine FireHose::RaysastToWindow() {
  // The flag is read only after each wait, so a routine whose water goes off and on again within
  // 0.2 seconds runs on beside the new one.
  while (_isActive) {
    CastWater();
    co_await Seconds(waterHitUpdateTime);
  }
}

void FireHose::CastWater() {
  SteamParticleController& steam = *_setup.steamParticleController;
  const Vec3 eye = _setup.cameraTransform->Position();
  _hit = Physics::Raycast({eye, Normalized(transform.Position() - eye)}, kWaterReach, _setup.widowLayer);
  if (!_hit) return steam.StopEmission();

  const GameObject& target = _hit->collider->gameObject;
  if (target.HasTag(Tags::kWindow)) {
    _sucessfullHit = target.Get<FireWindow>()->OnWaterHit();
    Log::Info("______________SucessfullHit:________________ {}", _sucessfullHit ? "True" : "False");
    // A window that reports no success gives no steam, just like a miss.
    if (!_sucessfullHit) return steam.StopEmission();
    steam.transform.SetPosition(_hit->point);
    steam.StartEmission();
  } else if (target.HasTag(Tags::kCharacter)) {
    if (const Ref<FireMissionCharacter> animal = target.Get<FireMissionCharacter>()) animal->OnCharacterWashed();
  }
}
