#pragma once

#include "engine/scene/component.h"

class Animator;
class LookAtCamera;
namespace Wexo {
class LaneFollower;
}

/// Gives a walker's animator its pace, as the value "Speed".
class Pedestrain final : public Component {
 public:
  explicit Pedestrain(Ref<Animator> animator) : anim(animator) {}

  Ref<Animator> anim;
  Ref<Wexo::LaneFollower> navMeshAgent;

 private:
  void Awake() override;
  void Update() override;
};

/// Keeps a flat walker turned toward the main camera.
class MovableAgent final : public Component {
 public:
  explicit MovableAgent(Ref<LookAtCamera> figure) : _lookAtCameraComponent(figure) {}

 private:
  void Awake() override;
  void Update() override;

  Ref<LookAtCamera> _lookAtCameraComponent;
};
