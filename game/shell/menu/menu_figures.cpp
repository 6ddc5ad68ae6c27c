/*
 * Animates the menu's figures. A speaker plays body clips on one animator layer and moves its
 * mouth on another for as long as a phrase sounds. A strolling figure chains tweens: the end of
 * each leg calls StartNextLeg, which picks the next target and starts another.
 */
#include "game/shell/menu/menu_figures.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/math/random.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/utility/core_extensions.h"
#include "game/world/people/random_skeleton_animation.h"

namespace {

constexpr int kBodyLayer = 0;
constexpr int kMouthLayer = 1;

}  // namespace

void MenuSpeakerPerson::InitSpeakerPerson() {
  _animator = gameObject.Get<Animator>();
  _clips.clear();
  for (const AnimationClip* clip : _animator->Controller()->Clips()) _clips.push_back(clip->name);
}

// Needs InitSpeakerPerson to have run, since the animator and the clip names come from there.
void MenuSpeakerPerson::PlayRandomAnimation(float normalizedTime) {
  _animator->Play(Game::CoreExtensions::GetRandomItem(_clips), kBodyLayer, normalizedTime);
}

Routine MenuSpeakerPerson::Speak(std::string_view key) {
  _animator->Play("talk_only_mouth", kMouthLayer);
  const float seconds = Lumo::AudioController::PlaySound(key, Lumo::StreamGroup::VOICE).Length();
  co_await Seconds(seconds);
  _animator->Play("EmptyState", kMouthLayer);
}

void MenuRandomAnimationBehaviour::OnStateExit(Animator& animator) {
  animator.SetInteger("NexAnimationDirection", Random::Range(0, 2));
}

void MenuCharacter::Start() {
  const float fraction = Random::Range(0.f, 1.f);
  transform.SetPosition(Lerp(_setup.firstPoint->Position(), _setup.secondPoint->Position(), fraction));
  // What is left of the leg takes what is left of its time: a figure that starts near the first point would otherwise
  // dash to the second.
  WalkTo(*_setup.secondPoint, _setup.firstFlip, _setup.movingTime * (1.f - fraction));
}

void MenuCharacter::WalkTo(const Transform& point, bool flip, float seconds) {
  animationController->skeleton.scaleX = flip ? -1.f : 1.f;
  _movingTween = Tweens::Move(transform, point.Position(), seconds)
                     .SetEase(Ease::Linear)
                     .OnComplete({this, &MenuCharacter::StartNextLeg});
}

// _state tells which leg comes next, not which one has ended. The first walk reaches the second
// point with state 0, so the figure goes on to the third, back to the second, to the first, out to
// the second and round again. The ways back negate the flip of the ways out.
void MenuCharacter::StartNextLeg() {
  constexpr int kLegCount = 4;
  switch (_state) {
    case 0: WalkTo(*_setup.thirdPoint, _setup.secondFlip, _setup.movingTime); break;
    case 1:
      _setup.randomAnimation->Run();
      WalkTo(*_setup.secondPoint, !_setup.secondFlip, _setup.movingTime);
      break;
    case 2: WalkTo(*_setup.firstPoint, !_setup.firstFlip, _setup.movingTime); break;
    default: WalkTo(*_setup.secondPoint, _setup.firstFlip, _setup.movingTime);
  }
  _state = (_state + 1) % kLegCount;
}
