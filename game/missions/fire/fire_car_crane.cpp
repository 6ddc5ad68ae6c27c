/*
 * Moves a fire truck's ladder with tweens, timed by routines. To reach a window, the first section
 * turns toward it while the other two slide out by what the ladder lacks in length. Folding runs
 * the other way in steps. The length at rest is measured once in `Start`, so the ladder must not
 * have moved before that.
 */
#include "game/missions/fire/fire_car_crane.h"

#include "engine/tween/tween.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/fire/fire_window.h"

using Lumo::AudioController;

namespace {

constexpr char kMotorSound[] = "fire_ladder_moving";
constexpr float kReachingVolume = 0.8f;
constexpr float kFoldingSoundSeconds = 4.f;
/// Of a turn of the base, and of each step of the folding.
constexpr float kStepSeconds = 1.f;

Tween Slide(Transform& section, float shift, float seconds) {
  return Tweens::LocalMoveZ(section, shift, seconds).SetEase(Ease::InOutSine);
}

Tween Turn(Transform& part, Vec3 angles) {
  return Tweens::LocalRotate(part, angles, kStepSeconds).SetEase(Ease::InOutSine);
}

}  // namespace

void FireCarCrane::Start() {
  _setup.firstLadder->SetLocalPosition(kFirstSectionPlace);
  _setup.secondLadder->SetLocalPosition(kSecondSectionPlace);
  _setup.thirdLadder->SetLocalPosition(kThirdSectionPlace);
  // Measured after the sections are put in their places, since any extension left in here would be
  // missing from each later reach.
  _minimalLadderLength = Distance(transform.Position(), _setup.ladderTop->Position());
}

void FireCarCrane::MoveToWindow(FireWindow& window) { StartRoutine(MoveToWindowProcess(window)); }

Routine FireCarCrane::MoveToWindowProcess(Ref<FireWindow> window) {
  const float seconds = _setup.movingToWindowTime;
  const Vec3 reach = window->transform.Position() + _setup.windowPositionOffset - _setup.firstLadder->Position();
  // What the resting ladder falls short by. At a resting length of 5 and a window 11 away it is 6,
  // so the second section slides 4.6 and the third 1.4; at 3 the third stays in.
  const float extension = Length(reach) - _minimalLadderLength;

  AudioController::Play(kMotorSound).Volume(kReachingVolume).Start();
  Tweens::Rotate(*_setup.firstLadder, LookRotation(reach), seconds).SetEase(Ease::InOutSine);
  Slide(*_setup.secondLadder, std::min(extension, maxSecondLadderShift), seconds);
  Slide(*_setup.thirdLadder, std::max(extension - maxSecondLadderShift, 0.f), seconds);
  co_await Seconds(seconds);

  AudioController::StopSound(kMotorSound);
  Game::AudioHandler::PlayPersonDescentsLadderSound();
  window->OnLadderPlaced();
}

void FireCarCrane::ResetCraneBase() {
  AudioController::Play(kMotorSound).Start();
  // The folding takes three steps of a second each, so the motor is heard a little longer than
  // that.
  Invoke([] { AudioController::StopSound(kMotorSound); }, kFoldingSoundSeconds);
  StartRoutine(Fold());
}

Routine FireCarCrane::Fold() {
  Slide(*_setup.thirdLadder, 0.f, kStepSeconds);
  // The third section's slide was started without waiting and lasts as long, so both are in when
  // the base begins to turn.
  co_await Slide(*_setup.secondLadder, 0.f, kStepSeconds);
  co_await Turn(transform, kZero);
  Turn(*_setup.firstLadder, kZero);
}

void FireCarCrane::RotateCraneBase(Vec3 newEulerRotation) { Turn(transform, newEulerRotation); }
