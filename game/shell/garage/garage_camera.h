#pragma once

#include "engine/scene/component.h"

namespace ShopGarage {

class CarModel;
class GarageController;

/// Glides to the car in focus.
class CameraController final : public Component {
 public:
  struct Setup {
    Ref<GarageController> garageController;
    float distance = 0.f;
    float height = 0.f;
    float positionDamping = 5.f;
    Vec3 positionOffset = kZero;
    float rotationDamping = 3.f;
    /// From the target to the point that a smoothly turning camera looks at.
    Vec3 rotationOffset = kZero;
    bool smoothRotation = false;
    bool followBehind = false;
  };
  explicit CameraController(Setup setup) : _setup(setup) {}

  void SetTarget(CarModel& car);

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  Setup _setup;
  Ref<Transform> _target;
};

}  // namespace ShopGarage
