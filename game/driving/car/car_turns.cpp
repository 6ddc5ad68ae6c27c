/*
 * Carries the car round a right-angle bend, or off the highway into parking. Turn and AutoTurn
 * test a side against the current tile. ProcessTurn then runs as a routine: it marks the state,
 * lets Swing start the tweens, waits for the time Swing returns and commits the new heading. Until
 * that wait ends, nextDirection holds the new heading while movingDirection still holds the old
 * one.
 */
#include "engine/tween/tween.h"
#include "game/driving/camera/camera_target.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/sound/game_audio_handler.h"

namespace {

constexpr float kRightAngle = 90.f;
constexpr float kSquealFrom = 1.3f;
// The speed of a turn, in units per second.
constexpr float kTurnSpeedAtFullThrottle = 6.f;
constexpr float kSlowestTurn = 5.f;
constexpr float kFastestTurn = 15.f;
// A turn ends this far past the exit, on the outer side of the new road.
constexpr float kDistancePastExit = 5.1f;
constexpr float kDistanceOutward = 1.7f;
/// The share of the longer move after which the car faces its new heading.
constexpr float kSwingShare = 0.75f;
constexpr float kSettleSeconds = 0.3f;

Direction Turned(Direction heading, bool right) { return right ? RightOf(heading) : LeftOf(heading); }

}  // namespace

void CarController::Turn(bool turnRight) {
  // A refused attempt uses the tile up too.
  if (std::exchange(_lastCheckedRoad, currentRoad) == currentRoad) return;
  const Direction newDirection = Turned(nextDirection, turnRight);
  // Once ProcessTurn has set Turning, this refuses further turns until the swing is over.
  if (currentRoad->IsDirectionAllowed(newDirection) && IsTurnAllowed(turnRight) && state == State::MovingCity) {
    _turn = StartRoutine(ProcessTurn(turnRight, newDirection, std::nullopt));
  }
}

// The sign of the offset picks the side: 0.4 tries right, 0 or less tries left. The other side is
// passed on unchecked, as Turn does its own check.
void CarController::AutoTurn() {
  const bool prefersRight = _offsetFromCentre > 0.f;
  Turn(currentRoad->IsDirectionAllowed(Turned(movingDirection, prefersRight)) ? prefersRight : !prefersRight);
}

bool CarController::IsTurnAllowed(bool isTurningRight) const {
  if (!currentRoad->isCrossRoad() || !isTurningRight) return true;
  // Positive while the tile's position is still ahead, so a right turn at a crossroads is refused
  // once the car has passed it.
  return Dot(currentRoad->transform.Position() - transform.Position(), VectorOf(movingDirection)) > 0.f;
}

void CarController::ExitHighway(Vec3 nextRoadPosition, float /*turnTime*/) {
  _turn = StartRoutine(ProcessTurn(true, Direction::E, nextRoadPosition));
}

Routine CarController::ProcessTurn(bool turnRight, Direction newDirection, std::optional<Vec3> overrideDestination) {
  OnTurnStart(transform, turnRight);
  if (movingCoef > kSquealFrom) Game::AudioHandler::PlayCarTurnSound();
  _setup.navigationController->OnMadeTurn(turnRight);
  state = State::Turning;
  if (_setup.touchController->IsTurnControlled()) OnControlledTurn();
  nextDirection = newDirection;
  const Vec3 basePoint = overrideDestination ? *overrideDestination
                                             : currentRoad->GetColliderOnDirection(newDirection).transform.Position();
  co_await Seconds(Swing(turnRight, newDirection, basePoint));

  OnTurnCompleted();
  _lastTurnTime = Time::SinceSceneLoad();
  movingDirection = newDirection;
  UpdateRoadConstantValue();
  if (state == State::Parking) co_return;
  state = overrideDestination ? State::Parking : State::MovingCity;
  if (overrideDestination) Log::Info("Parking");
  _setup.cameraTarget->TurnToMoveChange();
  co_await Seconds(kSettleSeconds);

  // A turn that has begun meanwhile is not to be straightened half way.
  if (state == State::Turning) co_return;
  // Rounds the yaw to the nearest quarter turn, which removes what the relative rotation leaves
  // over: 87 / 90 rounds to 1, giving 90 degrees.
  transform.SetEulerAngles({0.f, std::round(transform.EulerAngles().y / kRightAngle) * kRightAngle, 0.f});
}

float CarController::Swing(bool turnRight, Direction newDirection, Vec3 basePoint) {
  const float speed = Clamp(movingCoef * kTurnSpeedAtFullThrottle, kSlowestTurn, kFastestTurn);
  // Outward is opposite to the turn. After a right turn to the east, the end lies 5.1 east and 1.7
  // north of the base point.
  const Vec3 end = basePoint + VectorOf(newDirection) * kDistancePastExit +
                   VectorOf(Turned(newDirection, !turnRight)) * kDistanceOutward;
  // The axes are timed separately: 12 units in z and 3 in x at speed 6 give 2 and 0.5 seconds, and
  // a swing of 1.5.
  const Vec3 seconds = glm::abs(basePoint - transform.Position()) / speed;
  const bool endsAlongZ = IsNorthOrSouth(newDirection);
  // The axis of the old road slows down while that of the new road speeds up, which bends the path
  // into a curve.
  Tweens::MoveX(transform, end.x, seconds.x).SetEase(endsAlongZ ? Ease::OutQuad : Ease::InSine);
  Tweens::MoveZ(transform, end.z, seconds.z).SetEase(endsAlongZ ? Ease::InSine : Ease::OutQuad);

  const float swingSeconds = std::max(seconds.x, seconds.z) * kSwingShare;
  Tweens::Rotate(transform, kUp * (turnRight ? kRightAngle : -kRightAngle), swingSeconds, RotateMode::LocalAxisAdd);
  return swingSeconds;
}
