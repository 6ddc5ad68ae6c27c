/*
 * Each frame eases the camera's field of view toward a value set by the car's speed as a share of
 * its top city speed.
 */
#include "game/driving/camera/camera_field_controller.h"

#include "engine/render/camera.h"
#include "game/driving/car/car_controller.h"

void CameraFieldController::Awake() {
  _cam = gameObject.Get<Camera>();
  _defCamField = _cam->fieldOfView;
}

void CameraFieldController::Update() {
  const CarController& car = *CarController::instance;
  // Standing still gives _defCamField, and the top speed gives _maxCamField.
  const float wanted = LerpUnclamped(_defCamField, _maxCamField, car.CurrentMovingSpeed() / car.MaxAllowedSpeedCity());
  _cam->fieldOfView = Lerp(_cam->fieldOfView, wanted, Time::Delta());
}
