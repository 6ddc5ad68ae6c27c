/*
 * Turns a finger into steering and speed values for the car and draws the joystick beneath it. A
 * touch start fixes the centre, and held touches update joystickDelta and call SpeedUp. A release,
 * a mute or a switch-off leads to BeginCoasting, which runs StartDeceleration until the car stops
 * or a finger takes over. _enableDeceleration is the signal between them: holding clears it, and
 * the coasting loop then ends.
 */
#include "game/driving/input/touch_controller.h"

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/shell/hud/ui_manager.h"

namespace {

constexpr float kRingWidthInRadii = 2.2f;
// Shares of the screen: the band in which the joystick sits, and how far it keeps from a side that it would cross.
constexpr float kLowestCentre = 0.2f;
constexpr float kHighestCentre = 0.32f;
constexpr float kSideMargin = 0.08f;
/// Full steering is reached before the ring is.
constexpr float kSideGain = 1.2f;
constexpr float kOnRingFrom = 0.95f;
/// Sliding along the ring to steer keeps the speed, as long as the finger stays above this.
constexpr float kKeepsSpeedAbove = -0.3f;

Vec2 CentreFor(Vec2 touch, float radius) {
  const Vec2 screen = Screen::Size();
  const float inset = radius + kSideMargin * screen.x;
  // On a screen 1000 wide with a radius of 100, a touch at 40 puts the centre at 180, while one at
  // 150 keeps it at 150, as the radius still fits.
  const float x = screen.x - touch.x < radius ? screen.x - inset : touch.x < radius ? inset : touch.x;
  return {x, Clamp(touch.y, kLowestCentre * screen.y, kHighestCentre * screen.y)};
}

}  // namespace

void TouchController::Awake() {
  if (!instance) instance = this;
}

void TouchController::OnEnable() {
  Gestures::OnTouchStart.Add({this, &TouchController::OnTouchStart});
  Gestures::OnTouchDown.Add({this, &TouchController::OnTouchHeld});
  Gestures::OnTouchUp.Add({this, &TouchController::OnTouchEnd});
}

// Mirrors OnEnable, so that a disabled joystick gets no touches and a later enable does not
// subscribe twice.
void TouchController::OnDisable() {
  Gestures::OnTouchStart.Remove({this, &TouchController::OnTouchStart});
  Gestures::OnTouchDown.Remove({this, &TouchController::OnTouchHeld});
  Gestures::OnTouchUp.Remove({this, &TouchController::OnTouchEnd});
}

void TouchController::Update() {
  if (Input::KeyPressed(Key::M)) {
    SetMute(true);
  } else if (Input::KeyPressed(Key::U)) {
    SetMute(false);
  }
}

void TouchController::SetActive(bool active) {
  instance->_enableTouchController = active;
  if (active) return;
  instance->joystickDelta.y = 0.f;
  instance->EndTouch();
}

void TouchController::SetMute(bool mute) {
  instance->_isMuted = mute;
  if (mute) {
    instance->BeginCoasting();
  } else {
    // The ring returns only if a finger is still down.
    EnableDisableJoystick(IsTouchActive());
  }
}

void TouchController::EnableDisableJoystick(bool enable) {
  instance->_setup.joystickBorder->gameObject.SetActive(enable);
  instance->_joystickVisible = enable;
}

float TouchController::JoystickRadius() const {
  // A ring 440 canvas units wide at a scale of 0.5 gives 440 / 2.2 * 0.5 = 100 pixels.
  return _setup.joystickBorder->rectTransform.Size().x / kRingWidthInRadii * _setup.canvasRef->ScaleFactor();
}

void TouchController::OnTouchStart(const Gesture& touch) {
  if (!_enableTouchController) return;
  _isTouchActive = true;
  _touchStartPosition = CentreFor(touch.position, JoystickRadius());
  PlacePictures(Vec2(0.f));
  // The touch and its centre are recorded even when muted, so unmuting can carry on from them.
  if (_isMuted) return;

  EnableDisableJoystick(true);
  CarController& car = *_setup.carController;
  // The exchange stands first so that the request is used up whatever the engine is doing.
  if (std::exchange(_shouldPlayStartCarSound, false) || (!car.IsEngineEnabled() && car.forwardMoveCoef == 0.f)) {
    Game::AudioHandler::OnCarStarting();
    car.EnableEngineSound(true);
  }
  _setup.uiManager->HideMissionsButtons();
}

void TouchController::OnTouchHeld(const Gesture& touch) {
  // A child keeps the finger down while the wheel is taken, as when a passenger gets in, and expects to drive on.
  if (_enableTouchController && !_isTouchActive) OnTouchStart(touch);
  if (!_enableTouchController || !_isTouchActive || _isMuted) return;
  if (!_joystickVisible) EnableDisableJoystick(true);
  _setup.carController->SpeedUp();
  _enableDeceleration = false;

  const float radius = JoystickRadius();
  const Vec2 reach = (touch.position - _touchStartPosition) / radius;
  // Only a length above 1 is normalised, so a zero vector never is.
  const Vec2 knob = Length(reach) > 1.f ? Normalized(reach) : reach;
  // The border flag is still that of the previous update. From the top (0, 1), a slide to (0.8,
  // 0.6) keeps the speed at 1 and steers 0.96, while a drop to y = -0.4 takes the new value.
  const bool keepsSpeed = _joystickHandleOnBorder && knob.y > kKeepsSpeedAbove && knob.y < joystickDelta.y;
  joystickDelta = {Clamp(knob.x * kSideGain, -1.f, 1.f), keepsSpeed ? joystickDelta.y : knob.y};
  _joystickHandleOnBorder = Length(reach) >= kOnRingFrom;
  PlacePictures(knob * radius);
}

void TouchController::PlacePictures(Vec2 knobOffset) {
  _setup.joystickBorder->transform.SetPosition({_touchStartPosition, 0.f});
  _setup.joystickHandle->transform.SetPosition({_touchStartPosition + knobOffset, 0.f});
}

void TouchController::EndTouch() {
  _setup.uiManager->ShowMissionsButtons({});
  _isTouchActive = false;
  BeginCoasting();
}

void TouchController::BeginCoasting() {
  // Drops a forward push but keeps a downward one: 0.7 becomes 0, -0.4 stays.
  joystickDelta.y = std::min(joystickDelta.y, 0.f);
  _enableDeceleration = true;
  EnableDisableJoystick(false);
  StartRoutine(StartDeceleration());
}

Routine TouchController::StartDeceleration() {
  const Ref<CarController> car = _setup.carController;
  while (_enableDeceleration && car->forwardMoveCoef > 0.f) {
    car->SpeedDown();
    co_await NextFrame();
  }
  // When a finger has taken over again, the side value is its own.
  if (_enableDeceleration) joystickDelta.x = car->sideOffset();
}
