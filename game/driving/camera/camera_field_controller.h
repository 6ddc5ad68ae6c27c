#pragma once

#include "engine/scene/component.h"

class Camera;

/// Widens the view of the camera on its object with the car's speed.
class CameraFieldController final : public Component {
 public:
  explicit CameraFieldController(float maxCamField = 45.f) : _maxCamField(maxCamField) {}

  /// The field of view, in degrees, that the camera is easing toward.
  float TargetCamField() const { return _targetCamField; }

 private:
  void Awake() override;
  void Update() override;

  float _maxCamField;
  Ref<Camera> _cam;
  float _defCamField = 0.f;
  float _targetCamField = 45.f;
};
