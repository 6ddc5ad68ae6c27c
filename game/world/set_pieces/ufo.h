#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/world/highway/line.h"

class Animator;
class CarController;
class Pool;
class UFOShadow;
class UFOStealStuff;

/// The flying saucer. It hovers over the player's car, hops from lane to lane, and draws coins up with its ray.
class UFO final : public Component {
 public:
  using RoadLineType = Line;

  struct Setup {
    /// The planned length of the show.
    float appearedTime = 0.f;
    /// The wait in each lane before the ray comes on.
    float rayCastTime = 0.f;
    float rayActiveTime = 0.f;
    float lineChangeTime = 0.f;
    float coinsStealPerSeconds = 3.f;
    /// Tried once for each ray.
    float chanceToStealRandomStaff = 0.f;
    Vec3 offsetFromPlayerCar = kZero;
    Ref<CarController> carController;
    Ref<GameObject> glowLineObject;
    MaterialPtr glowLineMaterial;
    Ref<GameObject> sparksObject;
    Ref<GameObject> rayLingtObject;
    /// On the model: state "Idle", trigger "Disappear", clip "DisappearNew".
    Ref<Animator> animatorRef;
    Ref<UFOShadow> shadow;
    /// How fast it takes up the car's speed, in moving coefficients a second.
    float axceleration = 1.f;
    LayerMask playerCarLayer = 0;
  };
  explicit UFO(Setup setup);

  void Appear();
  /// Nothing happens unless the show is running.
  void Disappear();

  const float appearedTime;
  const Vec3 offsetFromPlayerCar;
  Transform& transformRef = transform;
  /// The lane that it is in or moving to.
  std::optional<RoadLineType> currentLineIndex;

 private:
  // It is launched in the very call that first activates it, so it cannot wait for its start.
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  Routine Show();
  Routine WaitForStolenThings();
  Routine ChangeLine();
  Routine CastRay();
  Routine StretchBeam(float fromLength, float toLength, float fromWidth, float toWidth);
  void StealWhatIsBelow();
  void Steal(Vec3 position, bool isItACoin);
  void StopRay() const;
  Routine Leave();

  Setup _setup;
  RoutineHandle _show;
  Ref<Pool> _ufoStealStuffPool;
  std::vector<Ref<UFOStealStuff>> _currentStealingStuff;
  Vec3 _velocity = kZero;
  Vec3 _NLOdeffaultLocalPos = kZero;
  Quat _NLOdefaultRotation = kNoRotation;
  float _xPosition = 0.f;
  /// Its lagging copy of the car's moving coefficient, and by how much that is ahead.
  float _ufoMovingCoef = 0.f;
  float _ufoCoefDelta = 0.f;
  bool _updatePosition = false;
  bool _alreadyStealedRandomStaff = false;
};
