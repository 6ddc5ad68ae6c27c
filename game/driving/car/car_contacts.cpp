/*
 * Turns the car's trigger contacts into penalties and rewards, chosen by the other collider's tag.
 * Counter cars, obstacles and monsters stop the car through FrontalBump, which leads into a spell
 * of invulnerability; other traffic only slows it through BackBump. Leaving the overtake zone of a
 * car further back earns a reward. The routines share the throttle with SpeedUp and SpeedDown,
 * which do nothing while _isStunned is set.
 */
#include "engine/physics/collider.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/obstacle.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/pickable.h"
#include "game/driving/utility/tags.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/highway/car_autopilot.h"
#include "game/world/set_pieces/crossroad_monsters_controller.h"

namespace {

constexpr int kCoinsForBump = 5;
constexpr int kCoinsForCrash = 10;
constexpr int kCoinsForMonster = 20;
/// An obstacle just round a corner could not be seen in time, so it gives way.
constexpr float kGraceAfterTurnSeconds = 1.5f;
constexpr float kCrashShake = 1.f;
constexpr float kBumpShake = 0.3f;
/// What a bump from behind leaves of the throttle, and of the acceleration for a while.
constexpr float kShareAfterBump = 0.2f;
constexpr float kInvulnerableTickSeconds = 0.2f;

}  // namespace

void CarController::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tags::kCar)) {
    // Invulnerability covers traffic only; obstacles and monsters still stun the car.
    if (!_isInvulnerable) HitTrafficCar(other);
  } else if (other.HasTag(Tags::kItem)) {
    if (const Ref<IPickable> item = other.gameObject.Get<IPickable>()) item->PickUp(true);
  } else if (other.HasTag(Tags::kObstacle)) {
    if (Time::SinceSceneLoad() - _lastTurnTime < kGraceAfterTurnSeconds) {
      other.gameObject.GetInParent<Obstacle>()->DestroyObstacle();
    } else {
      StartRoutine(FrontalBump());
    }
  } else if (other.HasTag(Tags::kMonster)) {
    CrossroadMonstersController::instance->OnMonsterHitted();
    StartRoutine(FrontalBump());
    LoseCoins(kCoinsForMonster);
  }
}

void CarController::HitTrafficCar(Collider& other) {
  const Ref<CarAutopilot> traffic = other.gameObject.Get<CarAutopilot>();
  if (!traffic) return;
  traffic->BumpCar();
  if (traffic->isCounterCar) {
    StartRoutine(FrontalBump());
    LoseCoins(kCoinsForCrash);
    return;
  }
  // The id is stored and compared in one step. Hitting car A twice in a row costs 5 and then 10
  // coins and destroys it; the order A, B, A costs 5 each time.
  const bool isSecondBump = std::exchange(_lastBackBumpedCarHash, other.InstanceId()) == other.InstanceId();
  if (isSecondBump) traffic->DestroyCar();
  StartRoutine(BackBump());
  LoseCoins(isSecondBump ? kCoinsForCrash : kCoinsForBump);
}

void CarController::OnTriggerExit(Collider& other) {
  // The same car pays once until another one has been overtaken.
  if (_isInvulnerable || !other.HasTag(Tags::kCarOvertake) || other.InstanceId() == _lastOvertakenCarHash) return;
  if (other.transform.Position().z >= transform.Position().z) return;
  _lastOvertakenCarHash = other.InstanceId();
  _setup.coinsManager->AddCoinForOvertake(transform);
  Game::AudioHandler::PlayCoinSound();
}

void CarController::LoseCoins(int amount) { _setup.coinsManager->LoseSomeCoins(amount, true, false); }

Routine CarController::FrontalBump() {
  // A hit during the stun ends here, so the first routine alone times the stun and clears the
  // stars. The coins are taken by the callers and are lost again all the same.
  if (std::exchange(_isStunned, true)) co_return;
  forwardMoveCoef = 0.f;
  FireAnimatorTrigger(CarAnimation::kForwardBump);
  _setup.stunStars->SetActive(true);
  _setup.cameraController->ShakeCamera(kCrashShake);
  Game::AudioHandler::PlayCrashSound();
  co_await Seconds(_setup.stunTime);

  _isStunned = false;
  _setup.stunStars->SetActive(false);
  PlayInvulnerableAnimation();
}

Routine CarController::BackBump() {
  forwardMoveCoef = kShareAfterBump;
  // With the defaults, 0.006 instead of 0.03 per SpeedUp call for 1.2 s.
  _currentForwardAccel = kShareAfterBump * _setup.city.forwardAccel;
  FireAnimatorTrigger(CarAnimation::kBackBump);
  _setup.cameraController->ShakeCamera(kBumpShake);
  Game::AudioHandler::PlayBeepSound();
  co_await Seconds(_setup.stunTime);

  _currentForwardAccel = _setup.city.forwardAccel;
}

void CarController::PlayInvulnerableAnimation() { StartRoutine(Invulnerable()); }

Routine CarController::Invulnerable() {
  // The timer is refilled in any case. If it was still above zero, the loop below is already
  // running in another routine and simply lasts longer.
  const bool isRunning = std::exchange(_invulnerableTimer, _setup.invulnerableTime) > 0.f;
  if (isRunning) co_return;
  _isInvulnerable = true;
  SetAnimatorValue(CarAnimation::kIsInvulnerable, 1.f);
  while (_invulnerableTimer > 0.f) {
    _invulnerableTimer -= kInvulnerableTickSeconds;
    co_await Seconds(kInvulnerableTickSeconds);
  }
  _invulnerableTimer = 0.f;
  SetAnimatorValue(CarAnimation::kIsInvulnerable, 0.f);
  _isInvulnerable = false;
}
