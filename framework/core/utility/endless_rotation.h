#pragma once

#include "engine/scene/component.h"

namespace Lumo {

/// Turns its object by the same angles in every frame, whatever the time scale.
class EndlessRotation final : public Component {
 public:
  /// Degrees per frame.
  explicit EndlessRotation(Vec3 speed = kForward) { SetSpeed(speed); }

  Vec3 Speed() const { return _currentSpeed; }
  void SetSpeed(Vec3 speed) {
    _currentSpeed = speed;
    _rotatePerFrame = Euler(speed);
  }

 private:
  void Update() override { transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * _rotatePerFrame)); }

  Vec3 _currentSpeed;
  Quat _rotatePerFrame;
};

}  // namespace Lumo
