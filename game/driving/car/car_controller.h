#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "game/driving/roads/road_coordinates.h"

class CameraController;
class CameraTarget;
class CoinsManager;
class CriminalsCaptureZone;
class MissionsController;
class NavigationController;
class ParticleSystem;
class Road;
class TouchController;
namespace ShopGarage {
class CarSaveController;
}

/// The parameters of a car's animator, in the city and on the highway alike.
namespace CarAnimation {
inline constexpr AnimatorParameter kBackBump = "backBump";
inline constexpr AnimatorParameter kForwardBump = "forwardBump";
inline constexpr AnimatorParameter kSideVelocity = "sideVelosity";
inline constexpr AnimatorParameter kTurnVelocity = "turnVelosity";
inline constexpr AnimatorParameter kIsTurning = "isTurning";
inline constexpr AnimatorParameter kEnterHighway = "enterHighway";
inline constexpr AnimatorParameter kExitHighway = "exitHighway";
inline constexpr AnimatorParameter kIsInvulnerable = "isInvulnerable";
inline constexpr AnimatorParameter kCarChanged = "carChanged";
inline constexpr AnimatorParameter kOnCriminalsHit = "onCriminalsHit";
}  // namespace CarAnimation

/// The player's car: an invisible body that the joystick moves over the grid or along the highway, without forces, and
/// that carries one visible model.
class CarController final : public Component {
 public:
  enum class State { Invulnerable, MovingCity, Stunned, Parking, Turning, MovingHighway };
  enum class DriveMode { City, Highway };
  enum class CarType { Taxi, Police, FireFight };

  /// How the car drives in one mode.
  struct Handling {
    /// Throttle gained in each frame that the joystick is held.
    float forwardAccel;
    /// Units per second at full throttle without boost.
    float moveSpeed;
    float sideSpeed;
    float maxSpeedBoost;
    float maxRightOffset;
    float maxLeftOffset;
  };

  struct Setup {
    Handling city{0.03f, 15.f, 3.f, 0.5f, 2.f, -2.f};
    /// Its boost is only reported: the car gains the city's here too.
    Handling highway{0.03f, 20.f, 2.f, 0.3f, 3.f, -3.f};
    float parkingTime = 1.f;
    float stunTime = 1.2f;
    float invulnerableTime = 2.f;
    float taxiCarSpeedCoefficient = 0.95f;
    float policeCarSpeedCoefficient = 1.f;
    float fireCarSpeedCoefficient = 0.75f;
    Direction startDirection = Direction::N;
    Ref<Road> startRoad;
    /// The point ahead of the car that it drives toward.
    Ref<Transform> destination;
    Ref<GameObject> stunStars;
    Ref<TouchController> touchController;
    Ref<NavigationController> navigationController;
    Ref<MissionsController> missionsController;
    Ref<CameraController> cameraController;
    Ref<CameraTarget> cameraTarget;
    Ref<CoinsManager> coinsManager;
    Ref<ShopGarage::CarSaveController> carSaveController;
    Ref<Transform> criminalsTarget;
    SharedController cityCarAnimatorController;
    Ref<CriminalsCaptureZone> criminalsCaptureZone;
    Ref<GameObject> navigationArrow;
    Ref<GameObject> policeSirenObject;
    /// Shown until the first swap.
    Ref<GameObject> carModel;
    Ref<ParticleSystem> speedEffect;
    int maxSpeedEffectEmission = 0;
    /// Seconds of standing before an idle hint.
    float defaultTimeShowTutorial = 10.f;
  };
  explicit CarController(Setup setup);

  /// The height of the body while it drives, and that of a model below it.
  static constexpr float kDrivingHeight = 0.36f;
  static constexpr float ModelHeight = -0.054f;
  /// The name of the model in use, which clips find it by.
  static constexpr char kModelName[] = "CarModel";

  static inline Ref<CarController> instance;

  // Driving.

  /// One frame of the joystick held; it also gets a parked car going.
  void SpeedUp();
  /// One frame of coasting.
  void SpeedDown();
  DriveMode CurrentDriveMode() const { return _driveMode; }
  void SetCurrentDriveMode(DriveMode mode);
  void SetDriveMode(DriveMode mode) { SetCurrentDriveMode(mode); }
  /// Takes the centre line from `currentRoad`.
  void UpdateRoadConstantValue();
  /// Cruises on until the joystick is pushed up or down.
  void MoveHighway();
  void RunEnterHighwayAnimation();
  void RunExitHighwayAnimation();
  /// Turns right, to the east, toward that point, and parks there.
  void ExitHighway(Vec3 nextRoadPosition, float turnTime);
  void ResetCarHeight();
  void ShakeACar();

  /// The joystick's side value that would keep the car where it is across the road.
  float sideOffset() const;
  float CurrentMovingSpeed() const { return CurrentHandling().moveSpeed * movingCoef; }
  float GetCurrentSpeed() const { return CurrentMovingSpeed(); }
  float CurrentMaxSpeedBoost() const { return CurrentHandling().maxSpeedBoost; }
  float MaxAllowedSpeedCity() const { return moveSpeedCity * (CurrentMaxSpeedBoost() + 1.f); }
  float MaxAllowedSpeedHighway() const { return MaxAllowedSpeedCity(); }
  float MovingCoefficient() const { return movingCoef; }
  float RoadConstantValue() const { return roadConstantValue; }
  float ForwardMoveCoefficient() const { return forwardMoveCoef; }

  bool IsEngineEnabled() const { return _isEngineEnabled; }
  void EnableEngineSound(bool engineState) { _isEngineEnabled = engineState; }
  /// Drops the throttle and has the next touch start the engine audibly.
  void PlayStartCarSound();

  // Headings.

  static constexpr Direction GetRightDirection(Direction heading) { return RightOf(heading); }
  static constexpr Direction GetLeftDirection(Direction heading) { return LeftOf(heading); }
  static constexpr Direction GetOpositeDirectionTo(Direction heading) { return OppositeOf(heading); }
  static constexpr Direction GetDirectionForCoordinates(RoadCoordinates from, RoadCoordinates to) {
    return from.DirectionTo(to);
  }
  /// Euler angles.
  static constexpr Vec3 GetRotationForDirection(Direction heading) { return {0.f, YawOf(heading), 0.f}; }
  Direction GetOpositeToMoveDirection() const { return OppositeOf(movingDirection); }
  Direction GetOpositeToNextMoveDirection() const { return OppositeOf(nextDirection); }

  // The model.

  /// Drops the garage's choice of that type onto the car.
  void InitCar(CarType carToEnable);
  Ref<GameObject> CarModel() const { return _carModel; }
  CarType CurrentCarType() const { return _currentCarType; }

  // Contacts.

  void PlayInvulnerableAnimation();
  void SetIsInvulnerable(bool invulnerable) { _isInvulnerable = invulnerable; }
  bool IsStunned() const { return _isStunned; }

  // The taxi.

  /// Orders a stop on the next tile that is reported, which may be the one being entered now.
  void SeatAPassenger(bool takeAClient);
  void TrySeatAPassenger();
  void SeatAPassengerOnHighway(bool takeAClient, Vec3 parkingPosition);
  void SetIsClosedDoor(bool closed) { _isClosedDoor = closed; }

  // The cars show no driver and have no running engine sound.
  float PlayTaxiDriverAnimation() { return 0.f; }
  void ActivateDriverAnimation() {}
  void DeactivateDriverAnimation() {}
  void MuteEngine(bool /*mute*/) {}

  // The police.

  Ref<Transform> criminalsTarget() const { return _setup.criminalsTarget; }
  Ref<CriminalsCaptureZone> criminalsCaptureZone() const { return _setup.criminalsCaptureZone; }
  void OnHighwayEntered();
  void DisableCriminalsCaptureZone();
  void OnCriminalCaught();
  /// As `OnCriminalCaught`, and the engine is off.
  void OnCriminalCatched();
  void OnCriminalsHit();
  void TurnOnPoliceSirenLight();
  void PlayPoliceSiren();
  void StopPoliceSiren();

  State state = State::Invulnerable;
  const float moveSpeedCity;
  /// Changes when a turn ends.
  Direction movingDirection;
  /// Changes when a turn begins.
  Direction nextDirection;
  Ref<Road> currentRoad;
  /// The world coordinate of the centre line: x when heading north or south, else z.
  float roadConstantValue = 0.f;
  /// The throttle, from 0 to 1.
  float forwardMoveCoef = 0.f;
  /// The throttle with its boost.
  float movingCoef = 0.f;
  Transform& transformRef = transform;
  /// Replaced by each swap of the model, and empty for a frame meanwhile.
  Ref<Animator> animator;

  /// The car still faces its old heading.
  Event<Transform& /*car*/, bool /*turnRight*/> OnTurnStart;
  /// After `OnTurnStart`, for a turn that the player steered.
  Event<> OnControlledTurn;
  Event<> OnTurnCompleted;
  Event<> OnTurnOrCrossroadExit;
  static inline Event<Ref<Road> /*left*/, Ref<Road> /*entered*/> OnNewRoadEnteredEvent;
  // Idle hints: once for each standstill on the road, and while parked with the door closed.
  static inline Event<> OnShowSwipeTutorial;
  static inline Event<> OnShowTapTutorial;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  const Handling& CurrentHandling() const { return _driveMode == DriveMode::Highway ? _setup.highway : _setup.city; }
  /// How far from the centre line the joystick's side value asks the car to be; positive is to its right.
  float WantedSideOffset() const;
  float BoostedThrottle() const;
  void Advance();
  void StepInCity();
  void StepOnHighway();
  /// Leans the model and eases the car toward the line that lies `offset` to the right of the centre line.
  void Slide(Direction heading, float offset, float rate);
  void UpdateSpeedEffect(float movingSpeed);
  void CountDownToHint(const Event<>& hint);
  void SetAnimatorValue(AnimatorParameter parameter, float value);
  void FireAnimatorTrigger(AnimatorParameter trigger);

  void Turn(bool turnRight);
  void AutoTurn();
  bool IsTurnAllowed(bool isTurningRight) const;
  Routine ProcessTurn(bool turnRight, Direction newDirection, std::optional<Vec3> overrideDestination);
  /// Starts the tweens of a turn and answers after how many seconds it counts as made.
  float Swing(bool turnRight, Direction newDirection, Vec3 basePoint);

  Routine NavigationPositionUpdate();
  void OnNewRoadEntered(Road& newRoad);
  void GuardHighwayEntrance();
  Routine Park(Vec3 parkingPoint, bool inCity);
  Routine RepeatPoliceSiren();

  void HitTrafficCar(Collider& other);
  void LoseCoins(int amount);
  Routine FrontalBump();
  Routine BackBump();
  Routine Invulnerable();

  void InitCarImmediate(CarType carToEnable);
  /// Puts the garage's choice under the car in place of the present model, and answers with that, if it is another.
  Ref<GameObject> TakeModel(CarType type);
  Routine SwitchCarAnimation(CarType type);
  Routine RebuildAnimator(Ref<GameObject> oldModel);

  Setup _setup;
  CarType _currentCarType = CarType::Taxi;
  DriveMode _driveMode = DriveMode::City;
  Ref<GameObject> _carModel;
  float _carSpeedCoefficient = 1.f;
  float _currentForwardAccel = 0.f;
  float _offsetFromCentre = 0.f;
  float _timeShowTutorial = 0.f;
  float _invulnerableTimer = 0.f;
  float _lastTurnTime = 0.f;
  /// The tile on which a turn was last tried.
  Ref<Road> _lastCheckedRoad;
  RoutineHandle _tileWatch;
  RoutineHandle _turn;
  int _lastOvertakenCarHash = 0;
  int _lastBackBumpedCarHash = 0;
  bool _isClosedDoor = true;
  bool _isStunned = false;
  bool _isInvulnerable = false;
  bool _isEngineEnabled = false;
  bool _shouldPark = false;
  bool _takeAPassenger = false;
  bool _autoMove = false;
};
