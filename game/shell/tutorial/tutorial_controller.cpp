// The lesson's steps.

#include "game/shell/tutorial/tutorial_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/scenes/buffer_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/hud/buffered_data.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/game_events.h"
#include "game/world/pick_ups/spawn_controller.h"
#include "game/world/traffic/vehicle_trafic_system.h"

namespace {

constexpr float kAcceleratingAbove = 0.7f;
constexpr float kBarStepSeconds = 0.3f;
constexpr float kSecondsBeforeCelebrating = 0.3f;
constexpr float kGhostCarInset = 2.5f;
constexpr float kGhostCarSwingDegrees = 45.f;

// The flag is inverted: steering is forbidden by nullifying the side delta.
void AllowSteering(bool allowed) { TouchController::instance->SetNullifySideDelta(!allowed); }

/// Switching it off clears the streets too.
void AllowTraffic(bool allowed) {
  if (const auto traffic = Wexo::Traffic::VehicleTraficSystem::Instance)
    traffic->EnableOrDisableTraffic(allowed, !allowed);
}

}  // namespace

void TutorialController::Awake() {
  instance = this;
  _fingerRectTransform = RectTransform::Of(_setup.fingerSkeleton->gameObject);
}

// Both handlers return at once after `StartTutorial`, so these events matter only in a scene
// without the lesson.
void TutorialController::OnEnable() {
  CarController::OnShowSwipeTutorial.Add({this, &TutorialController::ShowTutorial});
  CarController::OnShowTapTutorial.Add({this, &TutorialController::ShowTapTutorial});
}

void TutorialController::OnDisable() {
  CarController::OnShowSwipeTutorial.Remove({this, &TutorialController::ShowTutorial});
  CarController::OnShowTapTutorial.Remove({this, &TutorialController::ShowTapTutorial});
}

void TutorialController::Start() {
  _lastTurnDirection = Random::Range(0, 2) == 0 ? TurnDirection::Right : TurnDirection::Left;
  // Unscaled, or a scene that loads while the game is in the background would get a bar that never fills.
  _tapTutorialProgresDelta = _setup.tapTutorialSpeed * Time::UnscaledDelta();
  // One frame's length, taken here, serves for the whole lesson. With a speed of 1 and a frame of
  // 0.02 seconds each gain is 0.02, so some 50 gains fill the bar.
  _axcelerationTutorialProgressDelta = _setup.axcelerationSpeed * Time::UnscaledDelta();
  // With three turns each is worth a third of the bar. Both counts must be above zero.
  _turnTutorialProgressDelta = 1.f / static_cast<float>(_setup.countOfTutorialTurns);
  _coinTutorialProgressDelta = 1.f / static_cast<float>(_setup.countOfTutorialCoins);
}

void TutorialController::StartTutorial() {
  Log::Info("StartTutorial");
  AllowTraffic(false);
  _isStartTutorial = true;
  Lumo::AnalyticsManager::LogEvent(GameEvents::MissionState, "StartTutorial");
  Lumo::BufferManager::SetVar(BufferedData::SuccessfulMissionsCount, -1);
  // With Left as the last side, a first tile that is open both ways sends the ghost car to the
  // right.
  _lastTurnDirection = TurnDirection::Left;
  _setup.tutorialPanel->SetActive(true);
  _setup.fingerSkeleton->Initialize(false);
  _turnsPerformed = 0;
  SetState(TutorialState::WaitForTouch);
}

// Leaves one step and enters the next: the bar, the count, the step's routine and the finger's
// hint are cleared first, so that what the new step sets up is not wiped again.
void TutorialController::SetState(TutorialState state) {
  // Asking for the current state does not restart its step. `_currentState` begins as `Final`, so
  // the first `WaitForTouch` counts as a change.
  if (std::exchange(_currentState, state) == state) return;
  _setup.stateSlider->SetValue(0.f);
  _setup.tipText->gameObject.SetActive(false);
  // The routine stopped here can be the one that led to this call. Without the stop
  // `LearnToAccelerate` would run on after its bar had filled and, at the next release, send the
  // lesson back to `WaitForTouch`.
  _stateRoutine.Stop();
  StopFingerHelperTip();
  switch (state) {
    case TutorialState::WaitForTouch: _stateRoutine = StartRoutine(LearnToTouch()); break;
    case TutorialState::AxcelerationLearn:
      _stateRoutine = StartRoutine(LearnToAccelerate());
      PlayFingerHelperTip(FingerHelperType::Acceleration);
      break;
    case TutorialState::TurningLearn: BeginTurns(); break;
    case TutorialState::CoinsCollect: BeginCoins(); break;
    case TutorialState::ChosingMission: BeginChoosing(); break;
    case TutorialState::Final: break;
  }
}

// Sets `_tapTutorialIsPlayig`, which `UpdateProgressValue` clears when a press brings the bar up.
// `LearnToTouch` reads it to restart the tap animation once after a release and not in each round.
void TutorialController::TapTutorial() {
  _tapTutorialIsPlayig = true;
  RectTransform::Of(*_setup.joystickObject).SetAnchoredPosition(Vec2(0.f));
  AllowSteering(false);
  if (!_tapLearned) PlayTutorialSpeech(FingerHelperType::Tap);
}

// The bar fills while the screen is touched and drains while it is not, until `OnTapLearned` moves
// the lesson on.
Routine TutorialController::LearnToTouch() {
  const Action<> onLearned{this, &TutorialController::OnTapLearned};
  TapTutorial();
  PlayFingerHelperTip(FingerHelperType::Tap);
  while (_currentState == TutorialState::WaitForTouch) {
    if (!TouchController::IsTouchActive()) {
      if (!_tapTutorialIsPlayig) {
        ShowTap(Vec2(0.f));
        TapTutorial();
      }
      co_await Practise(-_setup.progressDecrementDelta * Time::Delta(), onLearned);
    } else if (_tapLearned) {
      // Reached when `LearnToAccelerate` has come back here because the player let go: the tap is
      // not practised again, and the next touch resumes the lesson. The changed state also ends
      // this loop.
      SetState(_axcelerationLearned ? TutorialState::TurningLearn : TutorialState::AxcelerationLearn);
    } else {
      co_await Practise(_tapTutorialProgresDelta, onLearned);
    }
  }
}

// Lasts only as long as the screen is held. Letting go returns to `WaitForTouch`, and as
// `SetState` empties the bar, the practice starts over.
Routine TutorialController::LearnToAccelerate() {
  const Action<> onLearned{this, &TutorialController::OnAccelerationLearned};
  AllowSteering(false);
  PlayTutorialSpeech(FingerHelperType::Acceleration);
  while (TouchController::IsTouchActive()) {
    // Holding still is not enough: a vertical delta of 0.6 drains the bar, one of 0.8 fills it.
    const bool accelerates = TouchController::instance->VerticalDelta() > kAcceleratingAbove;
    const float gain =
        accelerates ? _axcelerationTutorialProgressDelta : -_setup.progressDecrementDelta * Time::Delta();
    co_await Practise(gain, onLearned);
  }
  SetState(TutorialState::WaitForTouch);
}

Routine TutorialController::Practise(float gain, Action<> onLearned) {
  // A duration of 0 sets the bar at once, so `onLearned` runs inside this call, before the waits.
  // At 50 frames a second a decrement of 1 takes 0.02 off in 25 of them, and a full bar lasts two
  // seconds.
  UpdateProgressValue(_setup.stateSlider->Value() + gain, 0.f, 0.f, onLearned);
  co_await NextFrame();
  co_await NextFrame();
}

void TutorialController::OnTapLearned() {
  Game::AudioHandler::PlayMissionCompleteSound();
  _tapLearned = true;
  SetState(TutorialState::AxcelerationLearn);
}

void TutorialController::OnAccelerationLearned() {
  Game::AudioHandler::PlayMissionCompleteSound();
  _axcelerationLearned = true;
  SetState(TutorialState::TurningLearn);
}

void TutorialController::BeginTurns() {
  ShowTurnCount();
  // Keeps a second entry into this state from subscribing the handlers again.
  if (!std::exchange(_turnHelperWasShown, true)) {
    // The first ghost car is placed directly, as the event comes only when the car leaves a turn
    // or crossroad.
    CallTurnHelper();
    CarController::instance->OnTurnOrCrossroadExit.Add({this, &TutorialController::CallTurnHelper});
    CarController::instance->OnControlledTurn.Add({this, &TutorialController::CheckTurnTutorialProgress});
  }
  // Shown while still empty. Were it hidden, `UpdateProgressValue` would take the first turn for a
  // new press and change the finger's animation.
  _setup.stateSlider->gameObject.SetActive(true);
  AllowSteering(true);
}

void TutorialController::CallTurnHelper() {
  // After the last turn the bar still takes a moment to fill, and until then the handler stays
  // subscribed. Leaving a crossroad in that time must not place another car.
  if (_turnsPerformed >= _setup.countOfTutorialTurns) return;
  // Hidden before the search, so that no ghost car stays at the old turn if there is no next one.
  _setup.turnHelperCar->SetActive(false);
  const CarController& car = *CarController::instance;
  const Ref<Road> tile =
      NavigationController::instance->GetClosesTurnPart(car.currentRoad->coordinates, car.nextDirection);
  if (!tile) return;
  ShowTurnHelperCar(*tile, car.nextDirection, _setup.turnHelperCar->transform);
  // Read only after `ShowTurnHelperCar`, which stores the side it chose for this tile. Read
  // earlier, it would be the side of the previous hint.
  const bool isRight = _lastTurnDirection == TurnDirection::Right;
  const FingerHelperType hint = isRight ? FingerHelperType::TurnRight : FingerHelperType::TurnLeft;
  PlayTutorialSpeech(hint);
  PlayFingerHelperTip(hint);
}

void TutorialController::ShowTurnHelperCar(const Road& tile, Direction movingDirection, Transform& car) {
  const bool opensRight = HasAny(tile.allowedDirections, RightOf(movingDirection));
  const bool opensLeft = HasAny(tile.allowedDirections, LeftOf(movingDirection));
  Vec3 position = tile.transform.Position();
  float yaw = 0.f;
  if (opensRight || opensLeft) {
    // A tile with one open side decides for itself, even if that repeats the last side. With both
    // open, Right follows Left and Left follows Right.
    const bool isRight = opensRight && !(opensLeft && _lastTurnDirection == TurnDirection::Right);
    _lastTurnDirection = isRight ? TurnDirection::Right : TurnDirection::Left;
    const Direction exit = isRight ? RightOf(movingDirection) : LeftOf(movingDirection);
    // Moves the car toward the exit and back toward the player. If forward is (0, 0, 1) and the
    // exit (1, 0, 0), the shift is (2.5, 0, -2.5), and the swing of 45 degrees below shows a
    // right-angle turn half made.
    position += (VectorOf(exit) - VectorOf(movingDirection)) * kGhostCarInset;
    yaw = YawOf(movingDirection) + (isRight ? kGhostCarSwingDegrees : -kGhostCarSwingDegrees);
  }
  car.SetPosition({position.x, kGhostCarHeight, position.z}).SetEulerAngles({0.f, yaw, 0.f});
  car.gameObject.SetActive(true);
}

void TutorialController::CheckTurnTutorialProgress() {
  ++_turnsPerformed;
  ShowTurnCount();
  // Worked out from the count and not added to the bar, so a turn made while the bar still moves
  // is not lost: after two of three the goal is 0.67, wherever the bar stands.
  UpdateProgressValue(_turnTutorialProgressDelta * static_cast<float>(_turnsPerformed), kBarStepSeconds, 0.f,
                      {this, &TutorialController::OnTurnsLearned});
}

void TutorialController::OnTurnsLearned() {
  // The coins fill the same bar, so turns must stop moving it before the next step begins.
  CarController::instance->OnTurnOrCrossroadExit.Remove({this, &TutorialController::CallTurnHelper});
  CarController::instance->OnControlledTurn.Remove({this, &TutorialController::CheckTurnTutorialProgress});
  Game::AudioHandler::PlayMissionCompleteSound();
  _setup.turnHelperCar->SetActive(false);
  SpawnController::instance->InitializeCityCoinsAndChests();
  SetState(TutorialState::CoinsCollect);
}

void TutorialController::BeginCoins() {
  ShowCoinCount();
  // `SetState` has stopped the gesture's routine, so that cannot switch the finger on again.
  _setup.fingerSkeleton->gameObject.SetActive(false);
  _setup.joystickObject->SetActive(false);
  CoinsManager::instance->OnSomeCoinsPicked.Add({this, &TutorialController::CheckCoinsTutorialProgress});
  _setup.stateSlider->gameObject.SetActive(true);
  PlayTutorialSpeech(FingerHelperType::CoinsCollect);
  AllowSteering(true);
}

void TutorialController::CheckCoinsTutorialProgress() {
  ++_pickedCoins;
  ShowCoinCount();
  // Six coins of five give 1.2, which is clamped to a full bar. A coin picked during the wait
  // starts the wait anew, and as the old routine is stopped, `OnCoinsCollected` still runs once.
  UpdateProgressValue(_coinTutorialProgressDelta * static_cast<float>(_pickedCoins), kBarStepSeconds,
                      kSecondsBeforeCelebrating, {this, &TutorialController::OnCoinsCollected});
}

// The state stays `CoinsCollect` while the panel is open. Closing it calls `EndOfTutorial`, and
// `BeginChoosing` then gives the touch control back.
void TutorialController::OnCoinsCollected() {
  CoinsManager::instance->OnSomeCoinsPicked.Remove({this, &TutorialController::CheckCoinsTutorialProgress});
  TouchController::SetActive(false);
  UIManager::instance->ShowMissionCompletePanel(MissionType::Tutorial);
  UIManager::instance->OnMissionCompleteClosed.Add({this, &TutorialController::EndOfTutorial});
  AllowTraffic(true);
}

void TutorialController::EndOfTutorial() {
  SetState(TutorialState::ChosingMission);
  UIManager::instance->OnMissionCompleteClosed.Remove({this, &TutorialController::EndOfTutorial});
}

void TutorialController::BeginChoosing() {
  MissionsController::instance->StartMissionController(false);
  UIManager::instance->ShowSpeedometer();
  UIManager::instance->OnSomeButtonClicked.Add({this, &TutorialController::OnTutorialCompleted});
  AllowSteering(true);
  TouchController::SetActive(true);
  // An anchored position is relative to the parent, so the finger must hang under the helper
  // before `ShowTap` places it.
  _fingerRectTransform->transform.SetParent(_setup.chosingMissionHelperPosition->transform);
  ShowTap(kBoardTapOffset);
}

void TutorialController::OnTutorialCompleted() {
  UIManager::instance->OnSomeButtonClicked.Remove({this, &TutorialController::OnTutorialCompleted});
  AllowSteering(true);
  _setup.chosingMissionHelperPosition->gameObject.SetActive(false);
  _setup.fingerSkeleton->gameObject.SetActive(true);
  // Undoes the move in `BeginChoosing`. Back under the panel, the finger disappears with it below.
  _fingerRectTransform->transform.SetParent(_setup.tutorialPanel->transform);
  _setup.joystickObject->SetActive(true);
  _setup.tutorialPanel->SetActive(false);
  GameSettings::SetTutorialComplete(true);
  AllowTraffic(true);
}
