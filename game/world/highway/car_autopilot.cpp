/*
 * Drives one highway car along z, either with the player or, in the left line, toward the player.
 * `Init` places the car and starts it; `Update` then moves it by `currentMoveSpeed`, which
 * routines and tweens change along with `currentState`. `CarBumperTrigger` reports what enters the
 * bumper to `OnCarInFront`, which picks the reaction by tag, and calls `StartMoving` when the
 * bumper is empty again. `DeactivateCar` ends a use by stopping the routines and switching the
 * object off, and `OnDisable` then drops the tweens and flags.
 */
#include "game/world/highway/car_autopilot.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/driving/utility/tags.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "game/world/set_pieces/crossroad_monster.h"
#include "game/world/set_pieces/crossroad_monsters_controller.h"

namespace {

constexpr float kInsideFrontEdge = 0.5f;
constexpr float kLongestStep = 1.f;
constexpr float kCrawlShare = 0.2f;
constexpr float kBumperCheckSeconds = 1.f;
constexpr float kMatchSpeedSeconds = 1.f;
constexpr float kTrampledAfterSeconds = 1.f;
/// From nearer than this a car dashes past the monster rather than wait.
constexpr float kDashPastMonsterWithin = 15.f;
// A dash multiplies the base speed and the acceleration.
constexpr float kDashSpeed = 4.f;
constexpr float kDashAcceleration = 4.f;
constexpr float kOncomingDashAcceleration = 3.f;
constexpr float kDashSeconds = 7.f;
constexpr float kFastZoneForce = 1.5f;
// A car in the fast zone gives up once it is this far behind the player and beside it.
constexpr float kGiveUpBehind = 1.f;
constexpr float kGiveUpBeside = 1.5f;

Color ColorOf(CarAutopilot::State state) {
  using enum CarAutopilot::State;
  switch (state) {
    case Stoped: return Colors::kRed;
    case Moving: return Colors::kGreen;
    case Accelerating: return Colors::kWhite;
    case Deaccelerating: return Colors::kBlack;
    case Slowed: return Color::Hex(0xFF8C00);
  }
  return Colors::kBlue;
}

}  // namespace

void CarAutopilot::OnEnable() {
  HighwayTraficControler::OnFreeze.Add({this, &CarAutopilot::OnFreeze});
  HighwayTraficControler::OnUnfreeze.Add({this, &CarAutopilot::OnUnfreeze});
}

void CarAutopilot::OnDisable() {
  HighwayTraficControler::OnFreeze.Remove({this, &CarAutopilot::OnFreeze});
  HighwayTraficControler::OnUnfreeze.Remove({this, &CarAutopilot::OnUnfreeze});
  // Nothing of this use may reach the next.
  Tweens::Kill(this);
  hittedPoliseCar = _slowDown = false;
}

void CarAutopilot::Init(Line line) {
  _frontEdgeTransform = HighwayTraficControler::instance->frontEdgePosition;
  _backEdgeTransform = HighwayTraficControler::instance->backEdgePosition;
  if (!_destroyParticlesPool) _destroyParticlesPool = PoolManager::GetPoolByName(PoolNames::kDestroyParticle);

  currentLine = line;
  isCounterCar = line == Line::Left;
  const float speed = DrawSpeed();
  // The player will never see a slower car that starts behind.
  if (!isCounterCar && speed < CarController::instance->GetCurrentSpeed()) {
    // Starts the car ahead of the player, and half a unit inside the edge because `Update`
    // deactivates one that is beyond it.
    const float z = _frontEdgeTransform->Position().z - kInsideFrontEdge;
    transform.SetPosition(Game::CoreExtensions::SetZ(transform.Position(), z));
  }
  transform.SetRotation(LookRotation(kForward * Heading()));
  Settle(State::Moving, speed);
  _freezed = false;
  StartRoutine(CheckBumper());
}

// With a moving speed of 10 and a `speedRandomless` of 0.2 the result lies between 8 and 12.
float CarAutopilot::DrawSpeed() const {
  return _setup.movingSpeed + Random::Range(-_setup.movingSpeed, _setup.movingSpeed) * _setup.speedRandomless;
}

void CarAutopilot::Update() {
  if (_freezed || !_frontEdgeTransform) return;
  const float step = currentMoveSpeed * (_slowDown ? kCrawlShare : 1.f) * Time::Delta();
  // A speed of 20 in a slow frame of 0.1 seconds would make a step of 2, which is cut to 1 so that
  // the car does not leap.
  transform.Translate(kForward * std::min(step, kLongestStep));
  const float z = transform.Position().z;
  // An oncoming car comes from the front, so only the back edge ends its run.
  if ((!isCounterCar && z > _frontEdgeTransform->Position().z) || z < _backEdgeTransform->Position().z) DeactivateCar();
}

void CarAutopilot::SetState(State state) {
  currentState = state;
  if (_setup.stateRenderer) _setup.stateRenderer->tint = ColorOf(state);
}

void CarAutopilot::DestroyCar() {
  if (_destroyParticlesPool) _destroyParticlesPool->GetPooledObject(transform.Position(), true);
  DeactivateCar();
}

void CarAutopilot::DeactivateCar() {
  StopAllRoutines();
  OnCarDisabled();
  gameObject.SetActive(false);
}

void CarAutopilot::BumpCar() {
  if (isCounterCar) {
    Settle(State::Stoped, 0.f);
    _setup.animator->SetTrigger("frontalBump");
  } else if (!_setup.bumperTriggerRef->HasCollisions()) {
    // With no time to hold, the car speeds up to the dash's pace and slows down again at once.
    StartRoutine(Dash(0.f, 1.f));
  }
}

void CarAutopilot::StartMoving() {
  StartRoutine(StartUp());
  hittedPoliseCar = false;
}

void CarAutopilot::OnCarInFront(GameObject& carInFront) {
  if (carInFront.HasTag(Tags::kPlayer)) {
    Stop();
    // Marks this car as held up by the player. `MeetCar` removes cars that run into a marked one,
    // so no queue forms behind it.
    if (!isCounterCar) hittedPoliseCar = true;
  } else if (carInFront.HasTag(Tags::kCar)) {
    if (const Ref<CarAutopilot> other = carInFront.Get<CarAutopilot>()) MeetCar(*other);
  } else if (carInFront.HasTag(Tags::kCarBumper)) {
    const Ref<CarBumperTrigger> bumper = carInFront.Get<CarBumperTrigger>();
    if (isCounterCar && bumper) MatchSpeed(*bumper->carReference);
  } else if (carInFront.HasTag(Tags::kHighwayFastZone)) {
    if (!isCounterCar) StartRoutine(RaceThroughFastZone());
  } else if (carInFront.HasTag(Tags::kMonsterFastZone)) {
    MeetMonsterZone();
  } else if (carInFront.HasTag(Tags::kMonster)) {
    if (isCounterCar) return DestroyCar();
    // The target ties the call to this car, so `OnDisable` can cancel it if the car goes away
    // within that second.
    Tweens::DelayedCall(kTrampledAfterSeconds, {this, &CarAutopilot::DestroyCar}).SetTarget(this);
  }
}

void CarAutopilot::MeetCar(const CarAutopilot& other) {
  if (!isCounterCar && other.hittedPoliseCar) return DeactivateCar();
  MatchSpeed(other);
}

void CarAutopilot::MatchSpeed(const CarAutopilot& other) {
  Tweens::Value(this, currentMoveSpeed, other.currentMoveSpeed, kMatchSpeedSeconds,
                [this](float speed) { currentMoveSpeed = speed; });
  // Leaving the old state also ends a running `ChangePace`, which would otherwise change the speed
  // against the tween.
  SetState(State::Slowed);
}

void CarAutopilot::MeetMonsterZone() {
  const CrossroadMonstersController& monsters = *CrossroadMonstersController::instance;
  if (currentLine != monsters.currentMonster->passableLine) return;
  const bool isFar = std::abs(monsters.transform.Position().z - transform.Position().z) > kDashPastMonsterWithin;
  StartRoutine(isFar ? Brake() : Dash(kDashSeconds, 1.f));
}

Routine CarAutopilot::CheckBumper() {
  while (true) {
    co_await Seconds(kBumperCheckSeconds);
    // From two colliders on, `Update` moves the car at a fifth of its speed. `currentMoveSpeed`
    // itself is untouched, so the car is back at its pace at the first check that finds fewer.
    _slowDown = _setup.bumperTriggerRef->CollisionsCount() > 1;
  }
}

Routine CarAutopilot::ChangePace(State state, float pace, float rate) {
  SetState(state);
  // The sign of `rate` lets one test serve both ways. Braking from 10 to 0 at a rate of -5 gives
  // -10 times -5, which is positive, until the pace is reached or passed. A car already past the
  // pace is left as it is, and a change of state from outside ends the loop.
  while (currentState == state && (pace - currentMoveSpeed * Heading()) * rate > 0.f) {
    currentMoveSpeed += Heading() * rate * Time::Delta();
    co_await NextFrame();
  }
}

// Sets the exact pace, since the last step of `ChangePace` can go beyond it. `Heading()` turns the
// pace into a signed speed.
void CarAutopilot::Settle(State state, float pace) {
  currentMoveSpeed = pace * Heading();
  SetState(state);
}

Routine CarAutopilot::StartUp() {
  const float pace = DrawSpeed();
  co_await ChangePace(State::Accelerating, pace, _setup.acceleration);
  Settle(State::Moving, pace);
}

Routine CarAutopilot::Brake() {
  if (isCounterCar) Game::AudioHandler::PlayBreakSound();
  co_await ChangePace(State::Deaccelerating, 0.f, -_setup.acceleration);
  Settle(State::Stoped, 0.f);
}

Routine CarAutopilot::Dash(float holdSeconds, float force) {
  // The force raises both the pace and the rate. With a moving speed of 10, an acceleration of 2
  // and a force of 1.5, the car heads for 60 at a rate of 12, or 9 if it is oncoming.
  const float rate = (isCounterCar ? kOncomingDashAcceleration : kDashAcceleration) * _setup.acceleration * force;
  co_await ChangePace(State::Accelerating, kDashSpeed * _setup.movingSpeed * force, rate);
  co_await Seconds(holdSeconds);
  co_await ChangePace(State::Deaccelerating, _setup.movingSpeed, -_setup.acceleration);
  Settle(State::Moving, _setup.movingSpeed);
}

Routine CarAutopilot::RaceThroughFastZone() {
  // Runs beside the loop below, which only watches the player for the seconds that the dash holds.
  StartRoutine(Dash(kDashSeconds, kFastZoneForce));
  for (float timer = kDashSeconds; timer > 0.f; timer -= Time::Delta()) {
    const Vec3 toPlayer = CarController::instance->transform.Position() - transform.Position();
    // Both must hold: a player who is ahead in the same lane does not end the race.
    if (toPlayer.z > kGiveUpBehind && std::abs(toPlayer.x) > kGiveUpBeside) co_return Stop();
    co_await NextFrame();
  }
}

void CarBumperTrigger::OnTriggerEnter(Collider& other) {
  carReference->OnCarInFront(other.gameObject);
  ++_currentCollisions;
}

void CarBumperTrigger::OnTriggerExit(Collider& /*other*/) {
  // Compares the count from before the decrement, so only the last collider to leave starts the
  // car. Going from two to one does nothing.
  if (_currentCollisions-- == 1) carReference->StartMoving();
}
