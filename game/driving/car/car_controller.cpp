/*
 * Drives the player's car frame by frame: Update picks the city or the highway step from mode and
 * state, and each step turns throttle and joystick into movement. SpeedUp and SpeedDown change
 * forwardMoveCoef; BoostedThrottle makes movingCoef from it, which sets the speed, the lean and
 * the speed lines. Advance moves the car toward the destination point, then Slide shifts it across
 * the road relative to roadConstantValue, so that value must be brought up to date when the road
 * or heading changes. Parking and city turns are left to routines that move the transform
 * themselves.
 */
#include "game/driving/car/car_controller.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/road.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/scenes/mission_announcer.h"
#include "game/world/highway/highway_controller.h"

using Game::CoreExtensions::SetY;

namespace {

/// A turn is asked for by steering beyond this share of the lane range.
constexpr float kTurnThreshold = 0.82f;
constexpr float kSlideDeadZone = 0.01f;
constexpr float kBrakingPerAcceleration = 2.f;
constexpr float kRestingHeight = 0.27f;
constexpr float kSpeedLinesFrom = 1.2f;
constexpr float kSpeedLinesRampPerSecond = 70.f;

}  // namespace

// Members are initialised in the order of their declaration: the first four read the parameter
// before it is moved from, and _carModel reads _setup, which is declared before it.
CarController::CarController(Setup setup)
    : moveSpeedCity(setup.city.moveSpeed),
      movingDirection(setup.startDirection),
      nextDirection(setup.startDirection),
      currentRoad(setup.startRoad),
      _setup(std::move(setup)),
      _carModel(_setup.carModel) {}

void CarController::Awake() {
  animator = gameObject.Get<Animator>();
  if (!instance) instance = this;
  state = State::MovingCity;
  SetCurrentDriveMode(_driveMode);
  _timeShowTutorial = _setup.defaultTimeShowTutorial;
  _carSpeedCoefficient = _setup.taxiCarSpeedCoefficient;
}

void CarController::Start() {
  const MissionType mission = BufferedMissionType();
  if (mission == MissionType::None || mission == MissionType::Tutorial) InitCarImmediate(CarType::Taxi);
}

void CarController::Update() {
  UpdateSpeedEffect(movingCoef);
  if (state == State::Stunned || state == State::Parking) {
    if (_isClosedDoor) CountDownToHint(OnShowTapTutorial);
  } else if (_driveMode == DriveMode::Highway) {
    StepOnHighway();
  } else if (state != State::Turning) {
    StepInCity();
  }
}

void CarController::SetCurrentDriveMode(DriveMode mode) {
  // Stored first, because CurrentHandling() picks its figures by it and NavigationPositionUpdate()
  // runs only while it says City.
  _driveMode = mode;
  _currentForwardAccel = CurrentHandling().forwardAccel;
  if (mode == DriveMode::Highway) {
    Log::Info("Init highway dm");
    roadConstantValue = HighwayController::instance->highwayPlayerStartPositionTransform->Position().x;
  } else {
    UpdateRoadConstantValue();
    // One watch is enough: a second would look at the same tiles and find each one already taken.
    _tileWatch.Stop();
    _tileWatch = StartRoutine(NavigationPositionUpdate());
  }
}

void CarController::UpdateRoadConstantValue() {
  roadConstantValue = currentRoad->transform.Position()[SideAxisOf(movingDirection)];
}

void CarController::SpeedUp() {
  if (_isStunned) return;
  if (state == State::Parking) state = _driveMode == DriveMode::Highway ? State::MovingHighway : State::MovingCity;
  // From rest, 0.03 per call reaches full throttle in 34 calls.
  forwardMoveCoef = Clamp01(forwardMoveCoef + _currentForwardAccel);
}

void CarController::SpeedDown() {
  // At 0.06 per call, full throttle is gone in 17 calls.
  if (!_isStunned) forwardMoveCoef = std::max(0.f, forwardMoveCoef - kBrakingPerAcceleration * _currentForwardAccel);
}

void CarController::MoveHighway() {
  // StepOnHighway() keeps this value for as long as _autoMove is set.
  movingCoef = 1.f;
  _autoMove = true;
}

void CarController::RunEnterHighwayAnimation() {
  FireAnimatorTrigger(CarAnimation::kEnterHighway);
  state = State::MovingHighway;
}

void CarController::RunExitHighwayAnimation() { FireAnimatorTrigger(CarAnimation::kExitHighway); }

void CarController::ResetCarHeight() { transform.SetPosition(SetY(transform.Position(), kRestingHeight)); }

void CarController::ShakeACar() { Tweens::ShakePosition(transform, 0.3f, 0.1f, 5); }

void CarController::PlayStartCarSound() {
  forwardMoveCoef = 0.f;
  _setup.touchController->AllowStartCarEngineSound();
}

float CarController::sideOffset() const {
  const Vec3 position = transform.Position();
  if (_driveMode == DriveMode::Highway) return position.x / _setup.highway.maxRightOffset;
  const int axis = SideAxisOf(movingDirection);
  // The sign of the right-hand vector makes right positive on every heading: going south, 1 unit
  // west of the centre gives 1, and 1 / 2 = 0.5.
  const float toTheRight = (position[axis] - roadConstantValue) * VectorOf(RightOf(movingDirection))[axis];
  return Clamp(toTheRight / _setup.city.maxRightOffset, -1.f, 1.f);
}

float CarController::WantedSideOffset() const {
  const Handling& handling = CurrentHandling();
  // A side value of 0.9 asks for 0.9 * (2 + 2) * 0.5 = 1.8 units in the city.
  return _setup.touchController->SideDelta() * (handling.maxRightOffset - handling.maxLeftOffset) * 0.5f;
}

float CarController::BoostedThrottle() const {
  // With VerticalDelta() at 1, full throttle gives 1 + 1 * 0.5 * 1 = 1.5; without throttle the
  // boost adds nothing.
  return forwardMoveCoef + _setup.touchController->VerticalDelta() * _setup.city.maxSpeedBoost * forwardMoveCoef;
}

void CarController::Advance() {
  const float step = CurrentMovingSpeed() * _carSpeedCoefficient * Time::Delta();
  transform.SetPosition(SetY(MoveTowards(transform.Position(), _setup.destination->Position(), step), kDrivingHeight));
}

void CarController::StepInCity() {
  const Handling& city = _setup.city;
  movingCoef = BoostedThrottle();
  Advance();
  if (movingCoef > 0.f) {
    _offsetFromCentre = WantedSideOffset();
    Slide(movingDirection, _offsetFromCentre, movingCoef);
    // The limit is 0.82 * 2 = 1.64 units, so a wish of 1.8 turns right.
    if (_offsetFromCentre > kTurnThreshold * city.maxRightOffset) {
      Turn(true);
    } else if (_offsetFromCentre < kTurnThreshold * city.maxLeftOffset) {
      Turn(false);
    }
    // Movement restarts the countdown, so the hint needs an unbroken standstill.
    _timeShowTutorial = _setup.defaultTimeShowTutorial;
  } else {
    CountDownToHint(OnShowSwipeTutorial);
  }

  // Read afresh, since Advance() and Slide() have moved the car. One limit serves both sides, as
  // right may point either way along the axis.
  Vec3 position = transform.Position();
  float& across = position[SideAxisOf(movingDirection)];
  across = Clamp(across, roadConstantValue - city.maxRightOffset, roadConstantValue + city.maxRightOffset);
  transform.SetPosition(position);
}

void CarController::StepOnHighway() {
  if (!_autoMove || _setup.touchController->VerticalDelta() != 0.f) {
    _autoMove = false;
    movingCoef = BoostedThrottle();
  }
  Advance();
  if (forwardMoveCoef <= 0.f) {
    CountDownToHint(OnShowSwipeTutorial);
    return;
  }
  Slide(Direction::N, WantedSideOffset(), forwardMoveCoef);
  _timeShowTutorial = _setup.defaultTimeShowTutorial;
}

void CarController::Slide(Direction heading, float offset, float rate) {
  const int axis = SideAxisOf(heading);
  const float right = VectorOf(RightOf(heading))[axis];
  const float target = roadConstantValue + offset * right;
  Vec3 position = transform.Position();
  // Set before the dead zone is tested, so that the lean fades to nearly zero once the car is on
  // its line.
  SetAnimatorValue(CarAnimation::kSideVelocity, Clamp((position[axis] - target) * right, -1.f, 1.f) * movingCoef);
  if (std::abs(target - position[axis]) <= kSlideDeadZone) return;
  position[axis] =
      Lerp(position[axis], target, CurrentHandling().sideSpeed * rate * _carSpeedCoefficient * Time::Delta());
  transform.SetPosition(position);
}

void CarController::UpdateSpeedEffect(float movingSpeed) {
  float& rate = _setup.speedEffect->setup.rate;
  if (!_setup.touchController->Enabled() || (state != State::MovingCity && state != State::MovingHighway)) {
    rate = 0.f;
    return;
  }
  // Here movingSpeed is the throttle with boost, not units per second. At 1.2 or below there are
  // no lines; 1.35 gives 1.35 / 1.5 = 0.9 of the full rate.
  const float share = movingSpeed > kSpeedLinesFrom ? Clamp01(movingSpeed / (_setup.city.maxSpeedBoost + 1.f)) : 0.f;
  rate = MoveTowards(rate, share * static_cast<float>(_setup.maxSpeedEffectEmission),
                     kSpeedLinesRampPerSecond * Time::Delta());
}

void CarController::CountDownToHint(const Event<>& hint) {
  const MissionsController& missions = *_setup.missionsController;
  if (!missions.isMissionSelected) return;
  // Above zero the time runs, below zero the hint is due, and exactly zero marks it as given until
  // the time is reset. Once the destination is reached, a due hint is held back.
  if (_timeShowTutorial > 0.f) {
    _timeShowTutorial -= Time::Delta();
  } else if (_timeShowTutorial < 0.f && !missions.IsDestinationReached()) {
    hint();
    _timeShowTutorial = 0.f;
  }
}

void CarController::SetAnimatorValue(AnimatorParameter parameter, float value) {
  // The animator is empty for a frame during a swap of the model; the value is then dropped.
  if (animator) animator->SetFloat(parameter, value);
}

void CarController::FireAnimatorTrigger(AnimatorParameter trigger) {
  if (animator) animator->SetTrigger(trigger);
}
