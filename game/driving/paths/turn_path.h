#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "game/driving/roads/direction.h"

class CarController;
class Road;
class Zel_BezierPath;

/// The yaw that turns the authored paths to a heading.
struct AngleParams {
  int angle = 0;
  Direction direction = Direction::None;
};

/// One authored turn, for one side and a range of speeds.
class TurnPathItem final : public Component {
 public:
  Ref<Zel_BezierPath> carPath;
  Ref<Zel_BezierPath> camPath;
  /// As shares of the car's top speed; the lower bound is not part of the range.
  float minSpeed = 0.f;
  float maxSpeed = 0.f;
  bool isRight = false;
  float duration = 2.f;
};

/// Plays an authored turn at a junction, for the car and the camera. It is pooled, and puts itself back.
class TurnPath final : public Component {
 public:
  /// It needs an angle for every heading, and an item for either side at every speed.
  struct Setup {
    std::vector<AngleParams> angleParams;
    std::vector<Ref<TurnPathItem>> turnPathItems;
    /// Kept with the template; no turn reads it.
    Curve<float> animationCurve;
  };
  explicit TurnPath(Setup setup) : _setup(std::move(setup)) {}

  /// Answers with the seconds that the turn takes.
  float Move(CarController& carController, Direction prevDir, bool turnRight, const Road& road, Vec3 destination,
             float carMovingSpeed);

 private:
  Routine IeFollowLastPoint(float time, Ref<Transform> target, Ref<Transform> lastPoint);
  void CarPath_OnCompleted();
  void CamPath_OnCompleted();
  void HandCameraToItsRig();

  Setup _setup;
  Ref<TurnPathItem> _turnPathItem;
  Ref<Transform> _camera;
  /// Where the camera sits on its rig when no turn moves it.
  Vec3 _cameraRestPosition = kZero;
  Quat _cameraRestRotation = kNoRotation;
};
