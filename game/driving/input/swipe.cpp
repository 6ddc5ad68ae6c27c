/*
 * Follows the pointer from press to release and raises the shared static events for swipes, clicks
 * and holds. While the pointer is down, Hold times the press and asks Classify for a direction;
 * Release then tells short clicks from long ones and resets the press. A recognised swipe clears
 * _activeInput, so the same press yields no second one unless watching is started again.
 */
#include "game/driving/input/swipe.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace {

constexpr float kLongPressSeconds = 0.3f;
constexpr float kSwipePixels = 10.f;
/// A click moves less than this share of the screen.
constexpr float kClickReach = 0.1f;
/// Most nearly vertical moves count only once they lean more than this allows.
constexpr float kSteepestDegrees = 89.f;

}  // namespace

Ref<Swipe> Swipe::Instance() {
  // Searches the scene when asked before Awake has set the instance.
  if (!_instance) _instance = FindComponent<Swipe>();
  return _instance;
}

void Swipe::StartWatchingSwipe(float delay) {
  Log::Info("<color=black>StartWatchingSwipe</color>");
  Tweens::DelayedCall(delay, {this, [this] {
                                BeginWatching();
                                _clickTimer = 0.f;
                              }});
}

void Swipe::BeginWatching() {
  _startPosition = Input::PointerPosition();
  _activeInput = true;
}

void Swipe::Update() {
  if (Input::KeyPressed(Key::Space)) SceneManager::Load(SceneManager::Active().Name());
  const Vec2 position = Input::PointerPosition();
  if (Input::PointerPressed() && !EventSystem::IsPointerOverInterface()) {
    BeginWatching();
    OnSwipeMouseDown({position, 0.f});
  }
  if (Input::PointerHeld()) Hold(position);
  if (Input::PointerReleased()) Release(position);
}

void Swipe::Hold(Vec2 position) {
  _clickTimer += Time::Delta();
  // The timer has already advanced, since Release needs it even for a press that is no longer
  // watched.
  if (!_activeInput) return;
  if (_clickTimer > kLongPressSeconds) {
    if (!std::exchange(_onHoldLongBeforeSwipeCalled, true)) OnHoldLongBeforeSwipe({position, 0.f});
    OnUpdateLongHoldBeforeSwipe({position, 0.f});
  }
  if (const Event<>* swipe = Classify(position - _startPosition)) {
    _activeInput = false;
    (*swipe)();
    OnSwipeAnyDirection({position, 0.f});
  }
}

void Swipe::Release(Vec2 position) {
  OnMouseUPRelease({position, 0.f});
  // Both axes are taken as shares of the screen: 54 by 96 pixels on 1080 by 1920 is 0.05 each way,
  // a length of 0.07, so it is a click.
  if (Length((position - _startPosition) / Screen::Size()) < kClickReach) {
    (_clickTimer < kLongPressSeconds ? OnMouseClickUpFast : OnMouseClickUpLong)({position, 0.f});
  }
  _activeInput = _onHoldLongBeforeSwipeCalled = false;
  _clickTimer = 0.f;
}

const Event<>* Swipe::Classify(Vec2 move) const {
  // Guards the division below; an exactly vertical move waits for some sideways drift.
  if (move.x == 0.f) return nullptr;
  const bool goesRight = move.x > 0.f;
  const bool goesUp = move.y > 0.f;
  const Event<>* sideways = goesRight ? &OnSwipeRight : &OnSwipeLeft;
  const Event<>* upOrDown = goesUp ? &OnSwipeUp : &OnSwipeDown;
  const float slope = std::abs(Degrees(std::atan(move.y / move.x)));
  const float tolerance = goesRight ? _setup.rightAngleSens : _setup.leftAngleSens;

  // With a tolerance of 30 degrees, a slope of 20 goes sideways, 70 goes up or down, and 45 stays
  // undecided.
  if (std::abs(move.x) > kSwipePixels)
    return slope < tolerance ? sideways : slope >= 90.f - tolerance ? upOrDown : nullptr;
  if (std::abs(move.y) <= kSwipePixels) return nullptr;
  const float verticalFrom = goesRight == goesUp ? tolerance : 90.f - _setup.rightAngleSens;
  // A move up and to the right is exempt from the limit: (1, 60) slopes 89.05 degrees and counts
  // as up, while (-1, 60) is not yet a swipe.
  const bool leansEnough = goesUp ? goesRight || slope <= kSteepestDegrees : slope < kSteepestDegrees;
  if (slope > verticalFrom && leansEnough) return upOrDown;
  return slope <= tolerance ? sideways : nullptr;
}
