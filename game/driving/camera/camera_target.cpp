/*
 * Places this object each frame at _offset in its target's local space. In city driving the
 * coordinate across the road is replaced by the road's centre line; in other states the object
 * eases to the full offset position. Start must run before LateUpdate, since it picks the target.
 */
#include "game/driving/camera/camera_target.h"

#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/utility/over_time.h"

namespace {

constexpr float kEasingPerFrame = 0.2f;
constexpr float kCentredWithin = 0.1f;
/// The offset arrives a little before the transition that it is part of ends.
constexpr float kShareOfTransition = 0.9f;

}  // namespace

void CameraTarget::Start() {
  _offset = CameraController::instance->CameraOffsetCity();
  SetCarAsTarget();
}

void CameraTarget::LateUpdate() {
  if (!_isEnabled) return;
  const CarController& car = *_carController;
  Vec3 wanted = _target->TransformPoint(_offset);
  if (car.state != CarController::State::MovingCity) {
    transform.SetPosition(Lerp(transform.Position(), wanted, kEasingPerFrame));
    return;
  }

  float centre = car.roadConstantValue;
  if (_lerpToCenter) {
    // A gap of 2 shrinks by a fifth each frame and falls below 0.1 after 14 frames; the next frame
    // then uses the exact centre.
    centre = _tempConstVal = Lerp(_tempConstVal, car.roadConstantValue, kEasingPerFrame);
    _lerpToCenter = std::abs(centre - car.roadConstantValue) >= kCentredWithin;
  }
  wanted[SideAxisOf(car.movingDirection)] = centre;
  transform.SetPosition(wanted);
}

void CameraTarget::LerpOffset(Vec3 newOffset, float transitionTime) {
  StartRoutine(OverTime(kShareOfTransition * transitionTime, [this, from = _offset, newOffset](float progress) {
    _offset = Lerp(from, newOffset, progress);
  }));
}

void CameraTarget::SetEnable(bool enable) {
  _isEnabled = enable;
  // _target is still empty if this is called before Start.
  if (enable && _target) transform.SetPosition(_target->TransformPoint(_offset));
}

void CameraTarget::SetCarAsTarget() { _target = _carController->transform; }

void CameraTarget::SetCarModelAsTarget() { _target = _carController->CarModel()->transform; }

void CameraTarget::TurnToMoveChange() {
  _lerpToCenter = true;
  // Call it once movingDirection holds the new heading: LateUpdate eases along the same axis.
  _tempConstVal = transform.Position()[SideAxisOf(_carController->movingDirection)];
}
