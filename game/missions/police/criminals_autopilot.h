#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/world/highway/line.h"

/// The criminals' car. It lies in wait in a side road, rams the police car, and then flees along the advised route,
/// always a little ahead of the player. Its object is inactive until the mission launches it.
class CriminalsAutopilot final : public Component {
 public:
  enum class State { Idle, NavigationMoving, MovingHighway, Turning };
  enum class DriveMode { City, Highway };
  enum class SpeedState { Normal, Axcelerating, Decelerating };

  /// Times are in seconds.
  struct Setup {
    float turnTime = 0.5f;
    /// The lead that the car tries to keep.
    float distanceToPlayerCity = 35.f;
    float distanceToPlayerHighway = 15.f;
    /// What the distance report is measured against. The highway's also sizes the capture zone.
    float maxAllowedDistanceToPlayerCity = 120.f;
    float maxAllowedDistanceToPlayerHighway = 60.f;
    float axceleration = 1.f;
    float sideSpeed = 1.f;
    float maxSideOffset = 2.f;
    /// For so long the car keeps out of the capture zone's reach.
    float highwayBeforeCaptureDelay = 30.f;
    /// The player's time to find the car again.
    float criminalsSearchTime = 30.f;
    float outrunRandomDelay = 0.15f;
    LayerMask carsLayerMask = 0;
    Ref<Transform> redCarModelTransform;
    Ref<Transform> blueCarModelTransform;
    SharedController animatorController;
    /// A child straight ahead, which the car drives toward.
    Ref<Transform> destinationTransform;
    Ref<Transform> sign;
  };
  explicit CriminalsAutopilot(Setup setup) : _setup(std::move(setup)) {}

  static constexpr float kNoDistanceReport = -1.f;

  static inline Ref<CriminalsAutopilot> instance;

  /// Chooses the model and renews the animator.
  void InitializeCar(MissionsController::PoliceMissionType currentPoliceMission);
  void ToggleSign(bool isShown) { _setup.sign->gameObject.SetActive(isShown); }
  /// Sets off from that tile, in that direction, toward the navigation's destination.
  void EnableNavigation(Ref<Road> currentRoad, Direction nextDirection);
  void OnDestinationReached(bool playerFirst);
  void OnCatched();
  void DisableCar();

  // The highway.

  void RunEnterHighwayAnimation();
  void RunExitHighwayAnimation();
  void InitializeHighwayDriveMode();
  void OnCarInFront(const GameObject& objectInFront);
  /// Changes to a free lane beside this one, if there is one.
  void TryOutrun();

  Ref<Road> CurrentRoad() const { return _currentRoad; }
  bool MovingToIntermediatePoint() const { return _movingToIntermediatePoint; }
  float maxAllowedDistanceToPlayerHighway() const { return _setup.maxAllowedDistanceToPlayerHighway; }

  State state = State::Idle;
  DriveMode driveMode = DriveMode::City;
  Direction currentMoveDirection = Direction::None;
  Line currentLine = Line::Central;
  /// In units per second.
  float movingSpeed = 0.f;
  /// The player has lost the car, and the countdown to its escape runs.
  bool isHided = false;
  /// The distance to the player as a share of the largest allowed, as of the last second.
  float distanceToPlayerState = kNoDistanceReport;
  Ref<Transform> currentCarModelTransform;
  /// Renewed for each mission, and empty for a moment meanwhile.
  Ref<Animator> animator;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // criminals_autopilot.cpp
  float DistanceToPlayer() const;
  void Advance(float speed);
  void Lean(float sideVelocity);
  bool HasWorkingAnimator() const { return animator && animator->Controller(); }
  Routine ReattachAnimator(Action<> onEnd);
  Routine Ram();
  void UpdateMovingSpeed();
  void OnFoundAgain();
  void ActivateHidedTimer();
  Routine CountDownToEscape();
  void OnCriminalEscaped();
  Routine VaryDistance();
  Routine ReportDistance();
  Routine ThrowBags();
  Routine StopCar();

  // criminals_city.cpp
  void MoveInCity();
  Routine WatchPosition();
  void OnNewRoadEntered(Ref<Road> road);
  void UpdateNavInfo();
  void ProcessTurn(bool turnRight, Direction oldDirection, Direction newDirection);
  Routine Weave();
  Routine ChangeSideTarget();
  bool CanCriminalsTurn(Direction nextDirection);
  void OnPlayerTurnStart(Transform& car, bool turnRight);
  void GiveWayTo(Direction playerDirection);
  bool AreCarsWatchingFaceToFace(Direction nextDirection) const;
  bool AvoidedFaceToFaceSituation(Direction criminalMoveDirection, Direction playerMoveDirection,
                                  bool criminalIsTurning);

  // criminals_highway.cpp
  void MoveOnHighway();
  Routine ChangeLanes();
  /// `side` is 1 for the lane to the right and -1 for the one to the left.
  bool TryLane(int side);
  void MoveToLine(Line line);

  Setup _setup;
  Ref<CarController> _player;
  Ref<NavigationController> _navigation;
  bool _movingToIntermediatePoint = true;
  bool _enteredHighway = false;
  bool _hasSetOff = false;

  Ref<Road> _currentRoad;
  std::optional<NavigationController::AutopilotNavInfo> _navInfo;
  /// The world coordinate of the centre line: x when heading north or south, else z.
  float _roadConstantValue = 0.f;
  /// How far to the right of the centre line the car wants to be, and is.
  float _sideTargetDelta = 0.f;
  float _positionDelta = 0.f;
  /// The lean last given to the animator, from -1 to 1.
  float _animatorParameter = 0.f;
  float _sideTargetUpdateTime = 0.f;

  SpeedState _speedState = SpeedState::Normal;
  /// The lead as a share of the wanted one, as of the last frame of driving.
  float _axcelCoef = 1.f;
  float _minimalSpeed = 0.f;
  float _randomAdition = 0.f;
  float _normalDistanceToPlayer = 0.f;
  /// It divides the lead: below 1 the car keeps farther ahead.
  float _normalDistanceToPlayerCoef = 1.f;
  float _distanceToPlayerUpdateTime = 0.f;
  float _maxAllowedDistanceToPlayer = 0.f;
  float _timeBeforeCriminalsEscape = 0.f;
  RoutineHandle _countdown;

  float _targetXHighwayPosition = 0.f;
  float _lastHighwayTurnTime = 0.f;
  /// What this frame's speed has on top of `movingSpeed` while the player is close behind.
  float _extraSpeedAddition = 0.f;
  /// What the last look along a lane met.
  std::optional<RayHit> _hit;
};

/// A trigger ahead of the criminals' car that tells it what is in the way.
class CriminalsBumperTrigger final : public Component {
 public:
  explicit CriminalsBumperTrigger(Ref<CriminalsAutopilot> criminalsRef) : _criminalsRef(criminalsRef) {}

 private:
  void OnTriggerEnter(Collider& other) override { _criminalsRef->OnCarInFront(other.gameObject); }

  Ref<CriminalsAutopilot> _criminalsRef;
};
