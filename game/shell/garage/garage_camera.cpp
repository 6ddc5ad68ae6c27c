/*
 * Eases the camera towards a spot relative to the focused car on each late update, and holds still
 * until a first car comes into focus.
 */
#include "game/shell/garage/garage_camera.h"

#include "engine/time/time.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/garage_controller.h"

namespace ShopGarage {

void CameraController::OnEnable() {
  Time::SetScale(1.f);
  _setup.garageController->Focused.Add({this, &CameraController::SetTarget});
}

void CameraController::OnDisable() { _setup.garageController->Focused.Remove({this, &CameraController::SetTarget}); }

void CameraController::SetTarget(CarModel& car) {
  _target = car.stand.target ? car.stand.target : Ref<Transform>(car.transform);
}

void CameraController::LateUpdate() {
  if (!_target) return;
  const Vec3 place{0.f, _setup.height, _setup.followBehind ? -_setup.distance : _setup.distance};
  // The place turns with the target, while `positionOffset` is added along the world axes.
  const Vec3 wanted = _target->TransformPoint(place) + _setup.positionOffset;
  // Covers a share of the remaining way: with damping 5 and a frame of 0.02 s, a tenth.
  transform.SetPosition(Lerp(transform.Position(), wanted, Time::Delta() * _setup.positionDamping));

  if (!_setup.smoothRotation) return transform.LookAt(_target->Position(), _target->Up());
  const Quat look = LookRotation(_target->Position() + _setup.rotationOffset - transform.Position(), _target->Up());
  transform.SetRotation(Slerp(transform.Rotation(), look, Time::Delta() * _setup.rotationDamping));
}

}  // namespace ShopGarage
