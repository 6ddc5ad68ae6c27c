#pragma once

#include "engine/scene/component.h"

class CarController;

/// What the camera rig follows. It rides with the car but keeps to the road's centre line, so that changing lanes
/// does not sway the picture.
class CameraTarget final : public Component {
 public:
  explicit CameraTarget(Ref<CarController> carController) : _carController(carController) {}

  Vec3 Offset() const { return _offset; }
  void SetOffset(Vec3 offset) { _offset = offset; }
  void LerpOffset(Vec3 newOffset, float transitionTime);

  bool Enable() const { return _isEnabled; }
  /// Switching it on puts it in its place at once.
  void SetEnable(bool enable);

  void SetCarAsTarget();
  void SetCarModelAsTarget();
  /// After a turn: eases over to the new centre line.
  void TurnToMoveChange();

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<CarController> _carController;
  Ref<Transform> _target;
  Vec3 _offset = kZero;
  bool _lerpToCenter = false;
  bool _isEnabled = true;
  float _tempConstVal = 0.f;
};
