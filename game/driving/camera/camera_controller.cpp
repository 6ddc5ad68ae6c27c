/*
 * Moves the camera rig in two stages: `LateUpdate` first poses a hidden reference according to the
 * mode, then gives the rig that pose plus the shake's offset. `SetCameraMode` prepares what a mode
 * needs before switching to it, while the transition methods blend offset, far plane and fog and
 * leave the mode alone. Rotation tweens turn the reference and not the rig, so their effect also
 * arrives through `LateUpdate`.
 */
#include "game/driving/camera/camera_controller.h"

#include <algorithm>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "game/driving/camera/camera_target.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/utility/core_extensions.h"
#include "game/driving/utility/over_time.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/taxi/taxi_cutscene_controller.h"
#include "game/world/highway/highway_controller.h"

using namespace Game::CoreExtensions;

namespace {

constexpr Vec3 kHighwayEntryAngles{30.f, 0.f, 0.f};
constexpr Vec3 kHighwayAngles{27.f, -0.744f, 0.f};
constexpr float kHighwayGlideSeconds = 2.f;
// Share of the remaining gap closed per frame, not per second: 10 units become 3, then 0.9.
constexpr float kHighwayGlidePerFrame = 0.7f;
constexpr float kShortestBlendSeconds = 0.001f;
constexpr float kCityFarPlaneSeconds = 0.5f;
constexpr float kLookAwaySeconds = 2.f;
constexpr float kShakeSeconds = 0.5f;

}  // namespace

CameraController::CameraController(Setup setup) : cameraRef(setup.cameraRef), _setup(setup) {}

void CameraController::Awake() {
  instance = this;
  _transformRef = GameObject::Create("CamRefTransform")
                      .transform.SetPosition(transform.Position())
                      .SetRotation(transform.Rotation());
  _shake = GameObject::Create("CamShake").transform;
}

void CameraController::OnEnable() {
  TaxiCutsceneController::OnStartPlayCutScene.Add({this, &CameraController::SetCameraCutsceneMode});
  TaxiCutsceneController::OnFinishPlayCutScene.Add({this, &CameraController::ResetCameraCutsceneMode});
}

void CameraController::OnDisable() {
  TaxiCutsceneController::OnStartPlayCutScene.Remove({this, &CameraController::SetCameraCutsceneMode});
  TaxiCutsceneController::OnFinishPlayCutScene.Remove({this, &CameraController::ResetCameraCutsceneMode});
}

// The mode is `City` from the beginning, so `SetCameraMode` would return early and not set this
// offset.
void CameraController::Start() { _setup.cameraTarget->SetOffset(_setup.cameraOffsetCity); }

void CameraController::SetCameraMode(CameraMode mode) {
  // Comes before the early return, so that asking for `FollowModel` again picks up a car model
  // that has changed.
  if (mode == CameraMode::FollowModel) _carModelTransform = CarController::instance->CarModel()->transform;
  // Repeating a mode must not overwrite `_previousCameraMode`, or the way back would lead to the
  // same mode.
  if (mode == _cameraMode) return;
  PrepareMode(mode);
  _previousCameraMode = std::exchange(_cameraMode, mode);
}

void CameraController::PrepareMode(CameraMode mode) {
  CameraTarget& target = *_setup.cameraTarget;
  if (mode == CameraMode::FollowModel) {
    target.SetEnable(true);
    target.SetCarModelAsTarget();
  } else if (mode == CameraMode::Highway) {
    target.SetCarAsTarget();
    target.SetEnable(false);
    transform.SetEulerAngles(kHighwayEntryAngles);
    // Holds the camera on the middle of the road while the car moves sideways.
    _constantXValue = HighwayController::HighwayCenter();
    _currentOffsetHighway = _setup.cameraOffsetHighway;
    _onHighwayModeJustEnabled = true;
    StartRoutine(Waiter(kHighwayGlideSeconds, {this, [this] { _onHighwayModeJustEnabled = false; }}));
  } else if (mode == CameraMode::City) {
    target.SetCarAsTarget();
    target.SetOffset(_setup.cameraOffsetCity);
    target.SetEnable(true);
    StartRoutine(SetFarClipPlane(_setup.farClipPlaneCity, kCityFarPlaneSeconds));
  }
}

void CameraController::InitializeFireFightCamera(const HouseWithFire& houseWithFire) {
  SetCameraMode(CameraMode::FireFight);
  // `LateUpdate` does not move the reference in this mode, so the pose set once here holds until
  // something else changes it.
  _transformRef->SetPosition(houseWithFire.cameraPosition->Position())
      .SetRotation(houseWithFire.cameraPosition->Rotation());
}

void CameraController::LateUpdate() {
  const Vec3 look = _setup.cameraLookOffset;
  if (_cameraMode == CameraMode::City || _cameraMode == CameraMode::None) {
    // With a look offset of (0, 1, 0) and a city offset of (0, 5, -8) the point is (0, -4, 8) in
    // the target's space. A frozen rotation uses the car's space and the look offset alone.
    FollowTarget(_setup.smoothTime,
                 _freezeRotation ? _setup.carTransform->TransformPoint(look)
                                 : _setup.cameraTarget->transform.TransformPoint(look - _setup.cameraOffsetCity));
  } else if (_cameraMode == CameraMode::FollowModel) {
    FollowTarget(_setup.smoothTime * 0.5f, _carModelTransform->TransformPoint(look));
  } else if (_cameraMode == CameraMode::Highway) {
    FollowOnHighway();
  }

  if (_cameraMode != CameraMode::None) {
    transform.SetPosition(_transformRef->Position() + _shake->Position());
    // During a blend the rotation is left to `UpdateRotateToWanted`, which runs last so that it
    // aims at this frame's reference.
    if (!_inTransition) transform.SetRotation(_transformRef->Rotation());
  }
  if (_inTransition) UpdateRotateToWanted();
}

void CameraController::FollowTarget(float smoothTime, Vec3 lookPoint) {
  Transform& reference = *_transformRef;
  const Vec3 wanted = _setup.cameraTarget->transform.Position();
  // `_velocity` carries the motion from frame to frame. The turn follows the move because the
  // direction depends on the new position.
  reference.SetPosition(SmoothDamp(reference.Position(), wanted, _velocity, smoothTime, Time::Delta()));
  reference.LookAt(lookPoint);
}

void CameraController::FollowOnHighway() {
  Transform& reference = *_transformRef;
  const Vec3 car = _setup.carTransform->Position();
  // A car at (3, 0, 50), an offset of (0, 8, -10) and a centre of 1 give (1, 8, 40).
  const Vec3 wanted = SetX(car + _currentOffsetHighway, _constantXValue);
  reference.SetEulerAngles(kHighwayAngles);
  if (_shakeTween.IsActive()) {
    // During a shake only Z follows the car; X and Y stay as they were.
    reference.SetPosition(SetZ(reference.Position(), wanted.z));
  } else {
    reference.SetPosition(_onHighwayModeJustEnabled ? Lerp(reference.Position(), wanted, kHighwayGlidePerFrame)
                                                    : wanted);
  }
  if (!_lookAtCar) return;
  reference.LookAt(car);
  reference.SetLocalEulerAngles(SetX(reference.LocalEulerAngles(), _constantXValue));
}

void CameraController::SmoothRotateToWanted(float seconds) {
  _startLerpTransition = transform.Rotation();
  _timeCounter = 0.f;
  // Keeps `UpdateRotateToWanted` from dividing by zero. With 0 seconds and a frame of 0.016
  // seconds the counter jumps to 16, so the blend ends in that frame.
  _blendSeconds = std::max(seconds, kShortestBlendSeconds);
  _inTransition = true;
}

void CameraController::UpdateRotateToWanted() {
  _timeCounter += Time::Delta() / _blendSeconds;
  if (_cameraMode == CameraMode::Highway) {
    _transformRef->SetEulerAngles(kHighwayAngles);
  } else {
    transform.SetRotation(Lerp(_startLerpTransition, _transformRef->Rotation(), _timeCounter));
  }
  _inTransition = _timeCounter <= 1.f;
}

void CameraController::LookAtCar(bool value) {
  _lookAtCar = value;
  if (!value) Tweens::Rotate(*_transformRef, kRight * _setup.xRotationOffset, kLookAwaySeconds);
}

void CameraController::ShakeCamera(float strength) {
  // Stops a running shake and clears its offset, so the new one starts from rest.
  _shakeTween.Kill();
  _shakeTween = Tweens::ShakePosition(_shake->SetPosition(kZero), kShakeSeconds, strength);
}

void CameraController::Rotate(Vec3 targetEulerAngles, float rotationDuration, bool mustKill) {
  if (mustKill) _rotateTweener.Kill();
  _rotateTweener = Tweens::Rotate(*_transformRef, targetEulerAngles, rotationDuration);
}

void CameraController::CityToHighwayTransition(float transitionTime) {
  Transition(_setup.cameraOffsetHighway, _setup.farClipPlaneHighway, _setup.fogStartHighway, _setup.fogEndHighway,
             transitionTime);
}

void CameraController::HighwayToCityTransition(float transitionTime) {
  Transition(_setup.cameraOffsetCity, _setup.farClipPlaneCity, _setup.fogStartCity, _setup.fogEndCity, transitionTime);
}

void CameraController::Transition(Vec3 offset, float farClipPlane, float fogStart, float fogEnd, float time) {
  _setup.cameraTarget->LerpOffset(offset, time);
  StartRoutine(SetFarClipPlane(farClipPlane, time));
  StartRoutine(SetFogSettings(fogStart, fogEnd, time));
}

Routine CameraController::SetFarClipPlane(float value, float time) {
  // `from` is read when the routine is made, and the camera is captured by value because the
  // lambda runs in later frames.
  return OverTime(time, [camera = cameraRef, from = cameraRef->farClipPlane, value](float progress) {
    camera->farClipPlane = Lerp(from, value, progress);
  });
}

Routine CameraController::SetFogSettings(float startValue, float endValue, float time) {
  // `from` must be a copy: the lambda writes to the live values, and blending from those would
  // start each step at the last result.
  return OverTime(time, [from = Atmosphere::Current(), startValue, endValue](float progress) {
    Atmosphere::Current().fogStart = Lerp(from.fogStart, startValue, progress);
    Atmosphere::Current().fogEnd = Lerp(from.fogEnd, endValue, progress);
  });
}

Routine CameraController::Waiter(float timeToWait, Action<> onWaitEnd) {
  co_await Seconds(timeToWait);
  onWaitEnd();
}

void CameraController::SetCameraCutsceneMode() {
  if (_cameraMode != CameraMode::Highway) return;
  // Kept for the turn back. The mode is not changed here, and `ResetCameraCutsceneMode` acts only
  // in `TaxiCutscene`, so that mode must be set in between.
  _onStartCutsceneEulerAngles = _transformRef->EulerAngles();
  Rotate(_onStartCutsceneEulerAngles + _setup.cutsceneAngleOffset, _setup.cutsceneRotationDuration, true);
}

void CameraController::ResetCameraCutsceneMode() {
  if (_cameraMode != CameraMode::TaxiCutscene) return;
  // Asks the car and not `_previousCameraMode`, so the mode fits where the car is when the scene
  // ends.
  const bool isOnHighway = CarController::instance->CurrentDriveMode() == CarController::DriveMode::Highway;
  SetCameraMode(isOnHighway ? CameraMode::Highway : CameraMode::City);
  Rotate(_onStartCutsceneEulerAngles, _setup.cutsceneRotationDuration, true);
}
