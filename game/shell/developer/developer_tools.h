#pragma once

#include "engine/scene/component.h"

class Zel_BezierPath;
enum class Zel_MovementType;

// Components for a developer to put into a scene for a while. No shipped scene has one.

/// The frame time, in the top left corner. It is for release builds, and switches itself off in a development one.
class FPSDisplay final : public Component {
 public:
  std::string Reading() const;

 private:
  void Start() override;
  void Update() override;
  void OnOverlay() override;

  /// Smoothed, in seconds.
  float deltaTime = 0.f;
};

/// Makes the button on its object reload the scene, with no fade and no offers.
class DebugUIButtonRestart final : public Component {
  void Awake() override;
};

/// The keys A, S and D send an object and the camera along two paths, each key with another kind of movement.
class TestStart final : public Component {
 public:
  struct Setup {
    Ref<Zel_BezierPath> objectPath;
    Ref<Zel_BezierPath> cameraPath;
    Ref<Transform> targ;
  };
  explicit TestStart(Setup setup) : _setup(setup) {}

 private:
  void Update() override;
  void Play(char key, Zel_MovementType movement, Ref<Transform> lookAt);

  Setup _setup;
};
