// What the lesson shows and says: the count, the bar, the finger and the voice.

#include "engine/animation/skeleton_animation.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "framework/services/localization/localization_manager.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace {

using Hint = TutorialController::FingerHelperType;

constexpr std::string_view kTapDownAnimation = "Tap_Down";
constexpr std::string_view kTapDownIdleAnimation = "Tap_Down_Idle";

constexpr float kGestureSeconds = 0.5f;
constexpr float kSecondsBetweenGestures = 1.5f;
constexpr float kSecondsBetweenLooks = 0.3f;
constexpr float kFullSpeedAbove = 0.95f;
constexpr float kSteeringAbove = 0.8f;

// Where the finger's move ends, measured from its start at zero. Only the acceleration and turn
// hints may come here, since whatever else is passed counts as a left turn.
Vec2 EndOf(Hint gesture) {
  if (gesture == Hint::Acceleration) return {0.f, 200.f};
  return {gesture == Hint::TurnRight ? 300.f : -300.f, 0.f};
}

bool PlayerMakes(Hint gesture) {
  const TouchController& joystick = *TouchController::instance;
  if (gesture == Hint::Acceleration) return joystick.VerticalDelta() > kFullSpeedAbove;
  // The sign lets one threshold serve both sides: for a left turn a side delta of -0.9 times -1
  // gives 0.9, which is above 0.8.
  return TouchController::IsTouchActive() && joystick.SideDelta() * Sign(EndOf(gesture).x) > kSteeringAbove;
}

void ShowCount(Text& tip, std::string_view key, std::string_view english, int count, int goal) {
  tip.gameObject.SetActive(true);
  tip.SetText(fmt::format("{}{}/{}", Lumo::LocalizationManager::GetString(key, english), count, goal));
}

}  // namespace

void TutorialController::ShowTurnCount() {
  ShowCount(*_setup.tipText, "tutorial_turns", "Make turns: ", _turnsPerformed, _setup.countOfTutorialTurns);
}

void TutorialController::ShowCoinCount() {
  const int goal = _setup.countOfTutorialCoins;
  // A coin picked after the goal but before the step ends would otherwise show as 6/5.
  ShowCount(*_setup.tipText, "tutorial_coins", "Collect coins: ", std::min(_pickedCoins, goal), goal);
}

void TutorialController::UpdateProgressValue(float value, float duration, float delay, Action<> onFull) {
  value = Clamp01(value);
  Slider& bar = *_setup.stateSlider;
  // A hidden bar that gains a value means a press has begun. The finger then stays down, and
  // clearing the flag lets `LearnToTouch` show the tap again after the release.
  if (value > bar.Value() && !bar.gameObject.ActiveSelf()) {
    ShowFinger(kTapDownIdleAnimation);
    _tapTutorialIsPlayig = false;
  }
  bar.gameObject.SetActive(value > 0.f);

  if (duration > 0.f) {
    // Two routines with different goals would pull the bar both ways, so the old one ends first,
    // along with its pending `onFull`.
    _barRoutine.Stop();
    _barRoutine = StartRoutine(MoveBar(value, duration, delay, std::move(onFull)));
  } else {
    bar.SetValue(value);
    // The exact comparison holds because `Clamp01` turns whatever goes beyond the end into exactly
    // 1.
    if (value == 1.f) onFull();
  }
}

Routine TutorialController::MoveBar(float value, float duration, float delay, Action<> onFull) {
  const Ref<Slider> bar = _setup.stateSlider;
  // Fixed at the start for an even pace: from 0 to 0.33 in 0.3 seconds, with frames of 0.02
  // seconds, the step is 0.022 and the move takes about 15 frames.
  const float step = std::abs(bar->Value() - value) / duration * Time::UnscaledDelta();
  while (bar->Value() != value) {
    bar->SetValue(MoveTowards(bar->Value(), value, step));
    co_await NextFrame();
  }
  // A bar that is not full stays on show and reports nothing.
  if (value < 1.f || !onFull) co_return;
  bar->gameObject.SetActive(false);
  co_await Seconds(delay);
  onFull();
}

void TutorialController::PlayFingerHelperTip(FingerHelperType type, float x, float y) {
  StopFingerHelperTip();
  if (type == Hint::Tap) {
    ShowTap({x, y});
  } else if (type != Hint::CoinsCollect) {
    _fingerRoutine = StartRoutine(ShowGesture(type));
  }
}

void TutorialController::StopFingerHelperTip() {
  _fingerRoutine.Stop();
  // A move that the routine has started runs by itself, so stopping the routine alone would leave
  // the finger sliding.
  Tweens::Kill(_fingerRectTransform->transform);
}

void TutorialController::ShowFinger(std::string_view animation) {
  _setup.fingerSkeleton->gameObject.SetActive(true);
  _setup.fingerSkeleton->state.SetAnimation(0, animation, Playback::Loop);
}

void TutorialController::ShowTap(Vec2 position) {
  ShowFinger(kTapDownAnimation);
  // Killed before the finger is placed, or a running move would carry it off again.
  Tweens::Kill(_fingerRectTransform->transform);
  _fingerRectTransform->SetAnchoredPosition(position);
}

// Repeats until `StopFingerHelperTip` stops it; the loop has no end of its own.
Routine TutorialController::ShowGesture(FingerHelperType type) {
  const Ref<RectTransform> finger = _fingerRectTransform;
  const Vec2 end = EndOf(type);
  finger->SetAnchoredPosition(Vec2(0.f));
  ShowFinger(kTapDownIdleAnimation);
  while (true) {
    const Vec3 at{finger->AnchoredPosition(), 0.f};
    // The first check fails, as the finger is still at its start, so the gesture is shown at least
    // once even to a player who already makes it.
    if (PlayerMakes(type) && Approximately(at, Vec3(end, 0.f))) {
      // It stays at the end of its move while the child does what it shows.
      finger->SetAnchoredPosition(Vec2(MoveTowards(at, Vec3(end, 0.f), 2.f * Time::Delta())));
      co_await Seconds(kSecondsBetweenLooks);
    } else {
      finger->SetAnchoredPosition(Vec2(0.f));
      Tweens::AnchoredMove(*finger, end, kGestureSeconds);
      // The move takes 0.5 seconds of this, which leaves the finger resting at the end for one
      // second before the next check.
      co_await Seconds(kSecondsBetweenGestures);
    }
  }
}

void TutorialController::PlayTutorialSpeech(FingerHelperType type) {
  // `TapTutorial` and `CallTurnHelper` ask again for each release and turn; `insert` tells whether
  // the tip is new. The left and right turns count as separate tips.
  if (!_spokenTips.insert(type).second) return;
  switch (type) {
    case Hint::Tap: return Game::AudioHandler::PlayTutorialTouchTip();
    case Hint::Acceleration: return Game::AudioHandler::PlayTutorialAxcelTip();
    case Hint::TurnLeft: return Game::AudioHandler::PlayTutorialTurnTip(TurnDirection::Left);
    case Hint::TurnRight: return Game::AudioHandler::PlayTutorialTurnTip(TurnDirection::Right);
    case Hint::CoinsCollect: return Game::AudioHandler::PlayTutorialCoinsCollectTip();
  }
}

void TutorialController::ShowTutorial() {
  // The flag stays set once the lesson has begun, so an idle hint cannot replace the gesture of a
  // step.
  if (_isStartTutorial) return;
  Log::Info("ShowTutorial");
  _setup.tutorialPanel->SetActive(true);
  PlayFingerHelperTip(Hint::Acceleration);
}

void TutorialController::ShowTapTutorial() {
  if (_isStartTutorial) return;
  Log::Info("ShowTapTutorial");
  _setup.tutorialPanel->SetActive(true);
  PlayFingerHelperTip(Hint::Tap);
}

void TutorialController::StopTutorial() {
  if (_isStartTutorial) return;
  _setup.tutorialPanel->SetActive(false);
  StopFingerHelperTip();
}
