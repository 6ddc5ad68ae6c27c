#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Camera;
class CameraTarget;
class HouseWithFire;

enum class CameraMode { City, Highway, FollowModel, FireFight, TaxiCutscene, None };

/// The rig that carries the game's camera. After all movement it works out the pose of an invisible reference and
/// takes that pose; in mode `None` it is left to whoever else moves it.
class CameraController final : public Component {
 public:
  struct Setup {
    Ref<Transform> carTransform;
    Ref<Camera> cameraRef;
    Ref<CameraTarget> cameraTarget;
    /// The turn at the start of a taxi scene on the highway.
    float cutsceneRotationDuration = 0.f;
    Vec3 cutsceneAngleOffset = kZero;
    Vec3 cameraOffsetCity = kZero;
    Vec3 cameraLookOffset = kZero;
    float smoothTime = 0.3f;
    float farClipPlaneCity = 200.f;
    float fogStartCity = 100.f;
    float fogEndCity = 182.f;
    Vec3 cameraOffsetHighway = kZero;
    float xRotationOffset = 25.f;
    float farClipPlaneHighway = 140.f;
    float fogStartHighway = 100.f;
    float fogEndHighway = 182.f;
  };
  explicit CameraController(Setup setup);

  static inline Ref<CameraController> instance;

  CameraMode GetCameraMode() const { return _cameraMode; }
  void SetCameraMode(CameraMode mode);
  CameraMode PreviousCameraMode() const { return _previousCameraMode; }
  void ResetToPreviousCameraMode() { SetCameraMode(_previousCameraMode); }
  void InitializeFireFightCamera(const HouseWithFire& houseWithFire);

  void LookAtCar(bool value);
  void FreezeRotation(bool value) { _freezeRotation = value; }
  void ShakeCamera(float strength);
  void Rotate(Vec3 targetEulerAngles, float rotationDuration, bool mustKill);
  /// Blends from the rig's present rotation to the reference's, over a second unless told otherwise.
  void SmoothRotateToWanted(float seconds = 1.f);
  Ref<Transform> GetTransformRef() const { return _transformRef; }
  Vec3 CameraOffsetCity() const { return _setup.cameraOffsetCity; }

  void CityToHighwayTransition(float transitionTime);
  void HighwayToCityTransition(float transitionTime);
  Routine SetFarClipPlane(float value, float time);
  Routine SetFogSettings(float startValue, float endValue, float time);
  Routine Waiter(float timeToWait, Action<> onWaitEnd);

  void SetCameraCutsceneMode();
  void ResetCameraCutsceneMode();

  Ref<Camera> cameraRef;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

  void PrepareMode(CameraMode mode);
  void Transition(Vec3 offset, float farClipPlane, float fogStart, float fogEnd, float time);
  void FollowTarget(float smoothTime, Vec3 lookPoint);
  void FollowOnHighway();
  void UpdateRotateToWanted();

  Setup _setup;
  CameraMode _cameraMode = CameraMode::City;
  CameraMode _previousCameraMode = CameraMode::City;
  Ref<Transform> _transformRef;
  Ref<Transform> _carModelTransform;
  /// An object of its own trembles, and the rig adds its offset to the reference's position.
  Ref<Transform> _shake;
  Tween _shakeTween;
  Vec3 _velocity = kZero;
  Vec3 _currentOffsetHighway = kZero;
  float _constantXValue = 0.f;
  bool _lookAtCar = false;
  bool _onHighwayModeJustEnabled = false;
  bool _freezeRotation = false;
  bool _inTransition = false;
  float _timeCounter = 0.f;
  float _blendSeconds = 1.f;
  Quat _startLerpTransition = kNoRotation;
  Tween _rotateTweener;
  Vec3 _onStartCutsceneEulerAngles = kZero;
};
