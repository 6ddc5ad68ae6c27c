#pragma once

#include "engine/scene/component.h"
#include "game/driving/utility/updatable_component.h"

class Camera;

/// Turns its object toward a camera whenever its owner says so.
class LookAtCamera final : public Component, public IUpdatableComponent {
 public:
  explicit LookAtCamera(Ref<Camera> camera = {}) : cameraToLook(camera) {}

  void InitComponent() override;
  void UpdateComponent() override;
  void SetCameraToLook(Ref<Camera> camera) { cameraToLook = camera; }
  void SetTransform() { UpdateComponent(); }

  Ref<Camera> cameraToLook;
};
