/*
 * Drives the criminals' car through the city grid along the navigation's advice and keeps it from
 * meeting the player head on. EnableNavigation sets the first leg. MoveInCity then moves the car
 * each frame, while WatchPosition notices new tiles and, at the crossroad that ends a leg, has
 * UpdateNavInfo turn the car and ask for the next one. Weave shifts the wanted side offset that
 * MoveInCity glides toward. A head-on meeting replaces the route by calling EnableNavigation
 * again, so that method must bear being called in mid-drive.
 */
#include "engine/tween/tween.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/paths/bezier.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/police/criminals_autopilot.h"

using Game::CoreExtensions::SetY;

namespace {

// A player at 20 units per second gives a getaway speed of 26.
constexpr float kGetawaySpeedFactor = 1.3f;
constexpr float kTurnSmoothness = 8.f;
/// Where the two points beside a turn's corner lie on the way to it.
constexpr float kCornerShare = 0.75f;
/// Cars that are less far apart across their headings are about to meet.
constexpr float kHeadOnWidth = 20.f;

}  // namespace

void CriminalsAutopilot::EnableNavigation(Ref<Road> currentRoad, Direction nextDirection) {
  _navInfo = {currentRoad, nextDirection, false};
  _currentRoad = currentRoad;
  // This must equal the leg's direction before UpdateNavInfo runs. That call then sees no turn to
  // make and only fetches the leg that follows.
  currentMoveDirection = nextDirection;
  UpdateNavInfo();
  state = State::NavigationMoving;
  driveMode = DriveMode::City;
  movingSpeed = _player->CurrentMovingSpeed() * kGetawaySpeedFactor;
  // Later calls only change the route. Without this check each one would add another set of the
  // endless routines below. The state is set before them because Weave stops as soon as it finds
  // Idle.
  if (std::exchange(_hasSetOff, true)) return;
  StartRoutine(Weave());
  StartRoutine(VaryDistance());
  StartRoutine(ReportDistance());
}

void CriminalsAutopilot::MoveInCity() {
  UpdateMovingSpeed();
  Advance(movingSpeed);

  const int axis = SideAxisOf(currentMoveDirection);
  // The sign tells whether the car's right points up or down the side axis. With a centre line at
  // 100 and `right` at -1, a car at 99 is 1 to the right, and a wanted offset of 2 lies at 98.
  const float right = VectorOf(RightOf(currentMoveDirection))[axis];
  Vec3 position = transform.Position();
  _positionDelta = (position[axis] - _roadConstantValue) * right;
  Lean(_positionDelta - _sideTargetDelta);
  // Each frame closes a share of the gap, so the glide slows as it nears its goal. At a sideSpeed
  // of 1 and a frame of 0.02 s, a gap of 2 shrinks by 0.04.
  position[axis] =
      Lerp(position[axis], _roadConstantValue + right * _sideTargetDelta, _setup.sideSpeed * Time::Delta());
  transform.SetPosition(position);
}

// Leaving city mode ends this routine. Positions without a road tile are passed over, and so is
// everything before EnableNavigation has set a current road.
Routine CriminalsAutopilot::WatchPosition() {
  while (true) {
    co_await PhysicsStep();
    if (driveMode != DriveMode::City) co_return;
    const Ref<Road> road = (*_navigation)[NavigationController::GetCoordinatesForPosition(transform.Position())];
    if (_currentRoad && road && road != _currentRoad) OnNewRoadEntered(road);
  }
}

void CriminalsAutopilot::OnNewRoadEntered(Ref<Road> road) {
  if (!_navInfo) return;
  _currentRoad = road;
  // Tiles on the way to the crossroad only update `_currentRoad`.
  if (road != _navInfo->nextCrossroad) return;
  if (!_navInfo->finalPoint) return UpdateNavInfo();
  Log::Info("Destination reached: road {}", road->gameObject.Name());
  OnDestinationReached(false);
}

void CriminalsAutopilot::UpdateNavInfo() {
  if (!_navInfo) return;
  const Direction exit = _navInfo->nextDirection;
  if (exit != currentMoveDirection) {
    // A refusal has already sent the car on another route through EnableNavigation. Going on here
    // would overwrite that route with the old exit.
    if (!CanCriminalsTurn(exit)) return;
    // The turn reads the crossroad from the present `_navInfo` and needs the old heading, so it
    // comes before both are replaced.
    ProcessTurn(exit == RightOf(currentMoveDirection), currentMoveDirection, exit);
  }
  currentMoveDirection = exit;
  _navInfo = _navigation->GetAutopilotNatInfo(*_navInfo);
  // The next crossroad lies on the road being entered, so its side coordinate gives the centre
  // line. Without further advice the old line stays in force.
  if (_navInfo) _roadConstantValue = _navInfo->nextCrossroad->transform.Position()[SideAxisOf(exit)];
}

void CriminalsAutopilot::ProcessTurn(bool turnRight, Direction oldDirection, Direction newDirection) {
  state = State::Turning;
  const Vec3 start = transform.Position();
  const Vec3 end = SetY(_navInfo->nextCrossroad->GetColliderOnDirection(newDirection).transform.Position(), start.y);
  const bool startsAlongZ = IsNorthOrSouth(oldDirection);
  // The corner is where the old heading meets the exit's line. Heading along z from (0, 0) to an
  // exit at (10, 10) in x and z, it is (0, 10), and its neighbours are (0, 7.5) and (2.5, 10).
  const Vec3 corner = startsAlongZ ? Vec3(start.x, start.y, end.z) : Vec3(end.x, start.y, start.z);
  const std::array points{start, startsAlongZ ? Lerp(start, corner, kCornerShare) : start, corner,
                          Lerp(end, corner, kCornerShare), end};
  Tweens::Path(transform, Curver::MakeSmoothCurve(points, kTurnSmoothness), _setup.turnTime).SetEase(Ease::Linear);
  Tweens::LocalRotate(transform, transform.LocalEulerAngles() + kUp * (turnRight ? 90.f : -90.f), _setup.turnTime)
      .SetEase(Ease::Linear);

  // Another state may have been set during the turn, and it must not be overwritten.
  const auto driveOn = [this] {
    if (state == State::Turning) state = State::NavigationMoving;
  };
  Tweens::DelayedCall(_setup.turnTime, {this, driveOn});
  // Makes a new side target due at Weave's next check after the turn.
  _sideTargetUpdateTime = 0.f;
}

Routine CriminalsAutopilot::Weave() {
  while (state != State::Idle) {
    if (state == State::NavigationMoving && Time::SinceSceneLoad() > _sideTargetUpdateTime) {
      StartRoutine(ChangeSideTarget());
      // The check comes once a second, so a draw of 2.4 s takes effect at the first check after
      // that time.
      _sideTargetUpdateTime = Time::SinceSceneLoad() + Random::Range(2.f, 6.f);
    }
    co_await Seconds(1.f);
  }
}

Routine CriminalsAutopilot::ChangeSideTarget() {
  const float from = _sideTargetDelta;
  const float to = Random::Range(-_setup.maxSideOffset, _setup.maxSideOffset);
  // The glide lasts as many seconds as the new offset has units: 1.5 s for -1.5. For an offset of
  // 0 the loop is skipped, which also avoids dividing by zero, and the target stays as it was.
  const float seconds = std::abs(to);
  for (float elapsed = 0.f; elapsed < seconds; elapsed += Time::Delta()) {
    _sideTargetDelta = Lerp(from, to, elapsed / seconds);
    co_await NextFrame();
  }
}

// This is more than a query: when it returns false the car has already been given another route.
// For a player in mid-turn, the direction being turned to counts.
bool CriminalsAutopilot::CanCriminalsTurn(Direction nextDirection) {
  const bool isPlayerTurning = _player->state == CarController::State::Turning;
  return !AvoidedFaceToFaceSituation(nextDirection, isPlayerTurning ? _player->nextDirection : _player->movingDirection,
                                     true);
}

void CriminalsAutopilot::OnPlayerTurnStart(Transform& /*car*/, bool turnRight) {
  // The player's next direction changes only after this notice.
  GiveWayTo(turnRight ? RightOf(_player->nextDirection) : LeftOf(_player->nextDirection));
}

void CriminalsAutopilot::GiveWayTo(Direction playerDirection) {
  // The last argument rules out the side turn, so a conflict found here makes the car turn round
  // on its present tile.
  if (state == State::NavigationMoving) AvoidedFaceToFaceSituation(currentMoveDirection, playerDirection, false);
}

bool CriminalsAutopilot::AreCarsWatchingFaceToFace(Direction nextDirection) const {
  const Vec3 toPlayer = _player->transform.Position() - transform.Position();
  // The player must be ahead, at whatever distance. One who is 60 ahead and 12 aside counts, one
  // who is 25 aside does not.
  return Dot(toPlayer, VectorOf(nextDirection)) > 0.f && std::abs(toPlayer[SideAxisOf(nextDirection)]) < kHeadOnWidth;
}

bool CriminalsAutopilot::AvoidedFaceToFaceSituation(Direction criminalMoveDirection, Direction playerMoveDirection,
                                                    bool criminalIsTurning) {
  if (criminalMoveDirection != OppositeOf(playerMoveDirection) || !AreCarsWatchingFaceToFace(criminalMoveDirection)) {
    return false;
  }
  // At a crossroad that allows it the car goes the player's way, and so flees before the player.
  // Otherwise it turns round on the spot.
  if (criminalIsTurning && _navInfo->nextCrossroad->IsDirectionAllowed(playerMoveDirection)) {
    // ProcessTurn needs the old heading and crossroad, which EnableNavigation then replaces.
    ProcessTurn(playerMoveDirection == RightOf(currentMoveDirection), currentMoveDirection, playerMoveDirection);
    EnableNavigation(_navInfo->nextCrossroad, playerMoveDirection);
  } else {
    transform.Rotate(kUp * 180.f);
    EnableNavigation(_currentRoad, OppositeOf(currentMoveDirection));
  }
  return true;
}
