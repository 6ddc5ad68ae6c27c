#pragma once

#include "engine/scene/component.h"

class Camera;

/// Widens the view of the camera on its object with the car's speed.
class CameraFieldController final : public Component {
 public:
  explicit CameraFieldController(float maxCamField = 45.f) : _maxCamField(maxCamField) {}

 private:
  void Awake() override;
  void Update() override;

  float _maxCamField;
  Ref<Camera> _cam;
  float _defCamField = 0.f;
  /// Not used: the camera eases toward a field that follows the speed.
  float _targetCamField = 45.f;
};
