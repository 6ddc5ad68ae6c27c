#pragma once

#include "engine/scene/component.h"
#include "game/world/highway/line.h"

class Animator;
class CarBumperTrigger;
class MeshRenderer;
class Pool;

/// A car of the highway's traffic. It keeps to its lane and knows only of what enters its bumper.
class CarAutopilot final : public Component {
 public:
  enum class State { Stoped, Moving, Accelerating, Deaccelerating, Slowed };

  struct Setup {
    float movingSpeed = 5.f;
    /// The share of `movingSpeed` by which a drawn speed may differ from it.
    float speedRandomless = 0.f;
    float acceleration = 0.2f;
    /// With the trigger "frontalBump".
    Ref<Animator> animator;
    Ref<CarBumperTrigger> bumperTriggerRef;
    /// A marker that shows the state by its colour, for whoever tunes the traffic. It may be left out.
    Ref<MeshRenderer> stateRenderer;
  };
  explicit CarAutopilot(Setup setup) : _setup(setup) {}

  static constexpr float averageMoveSpeed = 5.f;

  /// Sets off a car that has just been taken from its pool.
  void Init(Line line);
  /// The player's car has run into it.
  void BumpCar();
  /// Off the road, in a puff.
  void DestroyCar();
  void DeactivateCar();
  void StartMoving();
  void Stop() { StartRoutine(Brake()); }
  void SetState(State state);
  void OnCarInFront(GameObject& carInFront);
  void OnFreeze() { _freezed = true; }
  void OnUnfreeze() { _freezed = false; }

  /// It drives in the oncoming lane.
  bool isCounterCar = false;
  Line currentLine = Line::Left;
  /// Along z, so negative for an oncoming car.
  float currentMoveSpeed = 0.f;
  State currentState = State::Stoped;
  /// It has run into the player's car and not yet got free.
  bool hittedPoliseCar = false;
  Event<> OnCarDisabled;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  float Heading() const { return isCounterCar ? -1.f : 1.f; }
  float DrawSpeed() const;
  void MeetCar(const CarAutopilot& other);
  void MeetMonsterZone();
  void MatchSpeed(const CarAutopilot& other);

  Routine CheckBumper();
  Routine StartUp();
  Routine Brake();
  Routine Dash(float holdSeconds, float force);
  Routine RaceThroughFastZone();
  /// Changes the pace, which is the speed along the car's own heading, at `rate` a second for as long as it falls
  /// short of `pace` and no other rule has changed the state.
  Routine ChangePace(State state, float pace, float rate);
  void Settle(State state, float pace);

  Setup _setup;
  Ref<Transform> _frontEdgeTransform;
  Ref<Transform> _backEdgeTransform;
  Ref<Pool> _destroyParticlesPool;
  bool _freezed = false;
  /// The bumper touches more than one thing.
  bool _slowDown = false;
};

/// The trigger ahead of a highway car.
class CarBumperTrigger final : public Component {
 public:
  explicit CarBumperTrigger(Ref<CarAutopilot> car) : carReference(car) {}

  bool HasCollisions() const { return _currentCollisions != 0; }
  int CollisionsCount() const { return _currentCollisions; }

  const Ref<CarAutopilot> carReference;

 private:
  void OnEnable() override { _currentCollisions = 0; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  int _currentCollisions = 0;
};
