/*
 * Takes an animal from its window to its wash. `Initialize` sets it calling for help,
 * `WalkDownTheStairs` leads it down the ladder and over the truck along paths that the mission
 * controller supplies, and the hose ends the story through `OnCharacterWashed`. The collider is
 * what lets the hose find it, so switching that on and off decides when it can be washed.
 */
#include "game/missions/fire/fire_mission_character.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/fire/fire_mission_controller.h"

namespace {

constexpr int kWaysToCall = 3;
constexpr float kLegSeconds = 1.5f;
constexpr float kRejoicingSeconds = 2.f;
constexpr float kPraiseHeight = 0.4f;

}  // namespace

void FireMissionCharacter::Initialize() {
  isCharacterWashed = false;
  _setup.colliderRef->SetEnabled(false);
  _setup.animationController->Initialize(true);
  // Neighbours must not wave in step.
  Tweens::DelayedCall(Random::Value(), {this, &FireMissionCharacter::CallForHelp});
  _setup.animationController->skeleton.scaleX = Game::CoreExtensions::Prob50() ? 1.f : -1.f;
}

void FireMissionCharacter::CallForHelp() { Loop(fmt::format("AskForHelpIdle_{}", Random::Range(0, kWaysToCall))); }

void FireMissionCharacter::Update() {
  _timer += Time::Delta();
  if (Input::PointerHeld()) {
    // Any touch on the screen starts the wait over, not just one on this animal.
    _timer = 0.f;
    _setup.finger->SetActive(false);
  } else if (_timer > _setup.fingerTimerPlay && _switchOnOffFinger) {
    _setup.finger->SetActive(true);
  }
}

void FireMissionCharacter::WalkDownTheStairs() {
  StartRoutine(WalkToSafety());
  _switchOnOffFinger = false;
}

Routine FireMissionCharacter::WalkToSafety() {
  const Ref<FireMissionController> rescue = FireMissionController::instance;
  _setup.animationController->skeleton.scaleX = rescue->HouseOnRightSide() ? 1.f : -1.f;
  co_await Walk(rescue->CharacterLadderPath(), "Ladder");
  co_await Walk(rescue->CharacterOnCarPath(), "dirty_walk");

  // Reported before the rejoicing, so that the rescue can go on while this animal celebrates.
  rescue->OnAnimalSaved();
  Loop(Random::Range(0, 3) != 0 ? "HappyFire" : "Happy");
  co_await Seconds(kRejoicingSeconds);

  _setup.animationController->state.AddAnimation(0, "Happy", Playback::Loop);
  // Only now can water reach it, about 5 seconds after it set out: two legs of 1.5 and the 2 of
  // rejoicing.
  _setup.colliderRef->SetEnabled(true);
}

Routine FireMissionCharacter::Walk(std::vector<Vec3> path, std::string_view animation) {
  Loop(animation);
  // The time is fixed, so an animal moves faster on a longer path. The wait below lasts as long as
  // the tween, and the next leg starts where this one ends.
  Tweens::Path(transform, std::move(path), kLegSeconds).SetEase(Ease::InOutSine);
  co_await Seconds(kLegSeconds);
}

void FireMissionCharacter::OnCharacterWashed() {
  // Rays keep coming several times a second, and only the first may count as a wash.
  if (std::exchange(isCharacterWashed, true)) return;
  _setup.colliderRef->SetEnabled(false);
  Loop("Happy2");
  _setup.animationController->state.AddAnimation(0, "Idle", Playback::Loop);
  FireMissionController::instance->OnAnimalWashed(transform.Position() + kUp * kPraiseHeight);
}

void FireMissionCharacter::Loop(std::string_view animation) {
  _setup.animationController->state.SetAnimation(0, animation, Playback::Loop);
}
