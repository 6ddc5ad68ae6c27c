/*
 * Drives the criminals' car, which rams the player on activation and then keeps a varying lead
 * over him until it is caught or lost from sight. Update moves the car only when state and
 * driveMode agree, while routines beside it handle bags, the lead, the distance report and the
 * escape countdown. Those loops end when the state becomes Idle, and DisableCar stops them
 * outright. Arrivals, hits and escapes are passed on to the missions controller, which decides
 * what happens to the mission.
 */
#include "game/missions/police/criminals_autopilot.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/obstacle.h"
#include "game/driving/utility/pickable.h"
#include "game/driving/utility/tags.h"
#include "game/shell/hud/ui_manager.h"
#include "game/world/highway/car_autopilot.h"
#include "game/world/highway/highway_controller.h"
#include "game/world/pick_ups/spawn_controller.h"
#include "game/world/traffic/vehicle.h"

namespace {

using Kind = MissionsController::PoliceMissionType;

constexpr float kAnimatorRenewalSeconds = 0.1f;

/// The car pounces when the player is this near to being level with it, and hits at the same distance.
constexpr float kRamReach = 3.f;
// Faster than the player by a fifth, so that the car can close in on one who drives away.
constexpr float kRamSpeedFactor = 1.2f;
constexpr float kJunctionClosedSeconds = 7.f;

// The lead, as a share of the wanted one.
constexpr float kTooClose = 0.9f;
// Between 0.9 and 1.1 the speed is left as it is, which keeps the car from switching between
// speeding up and slowing down around the wanted lead.
constexpr float kTooFar = 1.1f;
constexpr float kOutOfSight = 2.f;
// The part of the gap closed per call: from 10 toward 20, the first step gives 10.1.
constexpr float kSpeedEasingPerFrame = 0.01f;
constexpr float kSpeedShareAfterCrash = 0.3f;

std::string_view NameOf(CriminalsAutopilot::State state) {
  // The names must stand in the order of the enumerators; a state beyond the array makes at()
  // throw.
  return std::array{"Idle", "NavigationMoving", "MovingHighway", "Turning"}.at(static_cast<std::size_t>(state));
}

bool IsMoneyGathering() { return MissionsController::CurrentPoliceMissionType() == Kind::MoneyGathering; }

}  // namespace

// The two instances are copied once, so the player's car and the navigation must have set theirs
// before this runs.
void CriminalsAutopilot::Awake() {
  instance = this;
  _player = CarController::instance;
  _navigation = NavigationController::instance;
}

// Every activation begins a new pursuit: city driving, the first leg and a new ram. The handler
// added here is removed by DisableCar; without that, a second activation would leave the car
// answering each turn twice.
void CriminalsAutopilot::OnEnable() {
  _movingToIntermediatePoint = true;
  state = State::Idle;
  driveMode = DriveMode::City;
  _normalDistanceToPlayer = _setup.distanceToPlayerCity;
  _maxAllowedDistanceToPlayer = _setup.maxAllowedDistanceToPlayerCity;
  _player->OnTurnStart.Add({this, &CriminalsAutopilot::OnPlayerTurnStart});
  StartRoutine(Ram());
  StartRoutine(WatchPosition());
}

// Half the player's city speed: 20 gives 10. UpdateMovingSpeed does not let the car fall below it.
void CriminalsAutopilot::Start() { _minimalSpeed = _player->moveSpeedCity / 2.f; }

void CriminalsAutopilot::Update() {
  if (state == State::NavigationMoving && driveMode == DriveMode::City) MoveInCity();
  if (state == State::MovingHighway && driveMode == DriveMode::Highway) MoveOnHighway();
  if (Input::KeyPressed(Key::R)) GiveWayTo(_player->nextDirection);
}

// Prepares the car for the given kind and may be repeated for each mission. The unused model is
// detached and hidden, so that one hangs under the car; stolen cars use the blue one.
void CriminalsAutopilot::InitializeCar(Kind currentPoliceMission) {
  const bool isStolen = currentPoliceMission == Kind::CarStealing;
  Transform& spare = isStolen ? *_setup.redCarModelTransform : *_setup.blueCarModelTransform;
  spare.SetParent({});
  spare.gameObject.SetActive(false);
  currentCarModelTransform = isStolen ? _setup.blueCarModelTransform : _setup.redCarModelTransform;
  currentCarModelTransform->gameObject.SetActive(true);
  currentCarModelTransform->SetParent(transform);
  currentCarModelTransform->SetLocalPosition(kZero).SetLocalRotation(kNoRotation);
  _enteredHighway = false;

  Destroy(gameObject.Get<Animator>());
  // The old animator is given a moment to go before its replacement is added. Until then Lean may
  // find none and goes through ReattachAnimator.
  Tweens::DelayedCall(kAnimatorRenewalSeconds,
                      {this, [this] { animator = gameObject.Add<Animator>(_setup.animatorController); }});
}

// Idle ends the loops that watch the state and the driving in Update. The countdown is stopped as
// well, or a catch made while the car counted as hidden could still turn into an escape.
void CriminalsAutopilot::OnCatched() {
  state = State::Idle;
  _countdown.Stop();
  StartRoutine(StopCar());
}

Routine CriminalsAutopilot::StopCar() {
  Log::Info("Entered stop car {}", Time::SinceSceneLoad());
  while (movingSpeed > 0.f) {
    // Brakes at half the acceleration: with 10, a speed of 10 is gone in about two seconds.
    // MoveTowards does not pass zero, so the loop ends.
    movingSpeed = MoveTowards(movingSpeed, 0.f, _setup.axceleration * 0.5f * Time::Delta());
    co_await NextFrame();
  }
}

void CriminalsAutopilot::DisableCar() {
  StopAllRoutines();
  // The player is known only after Awake, and a mission can be broken off before the car has ever
  // been active.
  if (_player) _player->OnTurnStart.Remove({this, &CriminalsAutopilot::OnPlayerTurnStart});
  state = State::Idle;
  gameObject.SetActive(false);
}

float CriminalsAutopilot::DistanceToPlayer() const {
  return Distance(transform.Position(), _player->transform.Position());
}

// MoveTowards stops at the destination, so a long frame cannot carry the car past it.
void CriminalsAutopilot::Advance(float speed) {
  transform.SetPosition(
      MoveTowards(transform.Position(), _setup.destinationTransform->Position(), speed * Time::Delta()));
}

void CriminalsAutopilot::Lean(float sideVelocity) {
  _animatorParameter = Clamp(sideVelocity, -1.f, 1.f);
  if (HasWorkingAnimator()) {
    animator->SetFloat(CarAnimation::kSideVelocity, _animatorParameter);
  } else {
    StartRoutine(ReattachAnimator({}));
  }
}

// Repairs one thing after another: it looks for an animator on the object, adds one if there is
// none, and gives it a controller if that is missing. The controller follows driveMode, as city
// and highway use different ones.
Routine CriminalsAutopilot::ReattachAnimator(Action<> onEnd) {
  if (!animator) {
    Log::Info("Animator is null. Getting component animator.");
    animator = gameObject.Get<Animator>();
  }
  if (!animator) {
    Log::Info("There's no atached animator components. Creating new one.");
    animator = gameObject.Add<Animator>();
    co_await NextFrame();
  }
  if (!animator->Controller()) {
    Log::Info("Runtime animator component is null. Reasigning.");
    animator->SetController(driveMode == DriveMode::Highway
                                ? HighwayController::instance->highwayCarAnimatorController()
                                : _setup.animatorController);
  }
  onEnd();
}

Routine CriminalsAutopilot::Ram() {
  const Ref<CarController> player = _player;
  do {
    co_await NextFrame();
  } while (std::abs(Dot(player->transform.Position() - transform.Position(), VectorOf(player->movingDirection))) >=
           kRamReach);

  while (true) {
    float speed = player->CurrentMovingSpeed() * kRamSpeedFactor;
    // Keeps the ram quick against a slow or standing player: with a city speed of 10, a player at
    // 5 would give 6, so 12 is used; a player at 9 gives 10.8, which stands.
    if (speed < player->moveSpeedCity) speed = player->moveSpeedCity * kRamSpeedFactor;
    const Vec3 target = player->criminalsTarget()->Position();
    transform.SetPosition(MoveTowards(transform.Position(), target, speed * Time::Delta())).LookAt(target);
    if (DistanceToPlayer() < kRamReach) break;
    co_await NextFrame();
  }

  player->OnCriminalsHit();
  // The route begins in the player's next direction, which is not the present one in the middle of a turn.
  transform.SetEulerAngles(CarController::GetRotationForDirection(player->nextDirection));
  // The hit counts as an arrival. While the mission is searching, that is what leads to
  // StartChasing, which gives this car its route.
  MissionsController::instance->OnDestinationReached();
  co_await Seconds(kJunctionClosedSeconds);

  _navigation->ResetCriminalsLaunchRoadSettings();
}

// What an arrival means depends on the kind and on earlier arrivals. When gathering money, the
// first one starts the bag throwing and each one leads to another random stop, so the drive has no
// end of its own. Otherwise the first arrival sends the car toward the highway and the second
// reports it there.
void CriminalsAutopilot::OnDestinationReached(bool /*playerFirst*/) {
  Log::Info("On dest riched");
  MissionsController& missions = *MissionsController::instance;
  if (IsMoneyGathering()) {
    if (std::exchange(_movingToIntermediatePoint, false)) {
      StartRoutine(ThrowBags());
      missions.OnCriminalsStartedBagsThrowing();
    }
    _navigation->SetNewDestinationPoint(_navigation->GetRandomRoadToStop());
    EnableNavigation(_navInfo->nextCrossroad, currentMoveDirection);
  } else if (_movingToIntermediatePoint) {
    Log::Info("Reached middle point");
    missions.EnterHighway(false);
    EnableNavigation(_navInfo->nextCrossroad, currentMoveDirection);
    _movingToIntermediatePoint = false;
  } else if (!std::exchange(_enteredHighway, true)) {
    Log::Info("Entered highway set true");
    HighwayController::instance->OnCriminalsReachedHighway();
  }
}

Routine CriminalsAutopilot::ThrowBags() {
  Log::Info("entered throw bag coroutine");
  // Turning counts too, or the routine would end for good if the car happened to be in a bend when
  // the state was tested.
  while (state == State::NavigationMoving || state == State::Turning) {
    co_await Seconds(Random::Range(3.f, 7.f));
    Log::Info("Throwing bag!");
    SpawnController::instance->GenerateMoneyBagAtRoad(*_currentRoad);
  }
  Log::Info("EXIT throw bag coroutine: {}", NameOf(state));
}

// The lead is judged as a ratio. With a normal distance of 40 and a coefficient of 0.8, a gap of
// 30 gives 0.6 and speeds the car up, 50 gives 1.0 and changes nothing, 60 gives 1.2 and slows it
// down, and beyond 100 the car counts as hidden.
void CriminalsAutopilot::UpdateMovingSpeed() {
  _axcelCoef = DistanceToPlayer() / _normalDistanceToPlayer * _normalDistanceToPlayerCoef;
  const float playerSpeed = _player->CurrentMovingSpeed();
  if (_axcelCoef < kTooClose) {
    // The extra speed is drawn once when speeding up begins and kept until that phase ends, so the
    // target does not jump about from call to call.
    if (movingSpeed < playerSpeed && _speedState != SpeedState::Axcelerating) {
      _speedState = SpeedState::Axcelerating;
      _randomAdition = Random::Range(1.1f * playerSpeed, 1.3f * playerSpeed);
    }
    movingSpeed = Lerp(movingSpeed, playerSpeed + _randomAdition, kSpeedEasingPerFrame);
    OnFoundAgain();
  } else if (_axcelCoef > kTooFar) {
    if (movingSpeed > playerSpeed) _speedState = SpeedState::Decelerating;
    movingSpeed = Lerp(movingSpeed, _minimalSpeed, kSpeedEasingPerFrame);
    // Starts the countdown once, on crossing the limit. It is called off only when the ratio is
    // back at 1.1 or less, so at 1.5 a running countdown goes on.
    if (_axcelCoef > kOutOfSight && !std::exchange(isHided, true)) ActivateHidedTimer();
  } else {
    _speedState = SpeedState::Normal;
    OnFoundAgain();
  }
  movingSpeed = std::max(movingSpeed, _minimalSpeed);
}

void CriminalsAutopilot::OnFoundAgain() {
  // Hides the panel only if the car had been out of sight, so a call in normal pursuit leaves the
  // panel alone.
  if (std::exchange(isHided, false)) UIManager::instance->HideTimerPanel();
}

void CriminalsAutopilot::ActivateHidedTimer() {
  _timeBeforeCriminalsEscape = _setup.criminalsSearchTime;
  UIManager::instance->ShowTimerPanel();
  // A countdown from an earlier disappearance may still be in its one-second wait; left running,
  // it would see isHided set again and count the same time down twice as fast.
  _countdown.Stop();
  _countdown = StartRoutine(CountDownToEscape());
}

Routine CriminalsAutopilot::CountDownToEscape() {
  while (isHided && _timeBeforeCriminalsEscape > 0.f) {
    // Shows the value before lowering it, so 3 appears as 3, 2 and 1 and the escape follows a
    // second after the 1.
    UIManager::instance->UpdateTimerPanel(_timeBeforeCriminalsEscape--);
    co_await Seconds(1.f);
  }
  // A player who catches up in the last second is in time.
  if (!isHided) co_return;
  OnCriminalEscaped();
  UIManager::instance->HideTimerPanel();
}

void CriminalsAutopilot::OnCriminalEscaped() {
  if (IsMoneyGathering()) {
    Log::Info("Criminals escaped starting money gathering");
    MissionsController::instance->OnCriminalsEscapedMoneyGathering();
  } else {
    Log::Info("Crimnals to far: {}  max: {}", DistanceToPlayer(), _maxAllowedDistanceToPlayer);
    MissionsController::instance->BreakPoliceMission();
  }
  // Both branches lead to DisableCar, which stops ReportDistance before it can reset the value
  // itself.
  distanceToPlayerState = kNoDistanceReport;
}

// Must be started when the state is no longer Idle, otherwise it ends at once; the same holds for
// ReportDistance.
Routine CriminalsAutopilot::VaryDistance() {
  while (state != State::Idle) {
    if (state == State::NavigationMoving && Time::SinceSceneLoad() > _distanceToPlayerUpdateTime) {
      // The distance is multiplied by this, so a smaller value means a longer lead: with a normal
      // distance of 40, 1 asks for 40 and 0.6 for about 67.
      _normalDistanceToPlayerCoef = Random::Range(0.6f, 1.f);
      _distanceToPlayerUpdateTime = Time::SinceSceneLoad() + Random::Range(4.f, 8.f);
    }
    co_await Seconds(1.f);
  }
}

Routine CriminalsAutopilot::ReportDistance() {
  while (state != State::Idle) {
    // A share of the allowed distance: 50 of 200 gives 0.25. It is not capped, so it passes 1 when
    // the car is farther away.
    distanceToPlayerState = DistanceToPlayer() / _maxAllowedDistanceToPlayer;
    co_await Seconds(1.f);
  }
  distanceToPlayerState = kNoDistanceReport;
}

// The tests are independent, so one collider can pass several. An obstacle is also looked for
// among the parents, as its collider may sit on a child object.
void CriminalsAutopilot::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tags::kObstacle)) {
    if (const Ref<Obstacle> obstacle = other.gameObject.GetInParent<Obstacle>()) obstacle->DestroyObstacle();
  }
  if (const Ref<CarAutopilot> car = other.gameObject.Get<CarAutopilot>(); car && other.HasTag(Tags::kCar)) {
    car->DestroyCar();
    // A crash leaves three tenths of the speed, 20 becoming 6; the next UpdateMovingSpeed lifts it
    // to the minimum again if it is below.
    movingSpeed *= kSpeedShareAfterCrash;
  }
  if (const Ref<IPickable> item = other.gameObject.Get<IPickable>(); item && other.HasTag(Tags::kItem)) {
    item->PickUp(false);
  }
  // A vehicle that has already crashed is left alone, so touching the wreck again does not count
  // as a new hit.
  if (const Ref<Wexo::Vehicle> vehicle = other.gameObject.Get<Wexo::Vehicle>(); vehicle && !vehicle->IsCrashed()) {
    vehicle->HitVehicle(other.transform.Position());
  }
}
