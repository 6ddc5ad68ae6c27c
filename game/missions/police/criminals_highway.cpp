/*
 * Drives the criminals' car along the highway, which runs along z, and moves it among three lanes.
 * InitializeHighwayDriveMode sets the lead to keep and starts ChangeLanes, and MoveOnHighway then
 * moves the car forward and glides it toward the target x. Lane changes come from that timer or
 * from a car met in front. Both go through TryOutrun and TryLane to MoveToLine, which alone moves
 * the target after the start.
 */
#include "engine/tween/tween.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/utility/core_extensions.h"
#include "game/driving/utility/tags.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/world/highway/highway_controller.h"

using namespace Game::CoreExtensions;

namespace {

constexpr float kLaneWidth = 3.f;
// With the default settings the lead opens at 22.5, beyond the capture radius of about 17.1. After
// the delay it drops to 15, which is within it.
constexpr float kOpeningLeadFactor = 1.5f;
/// Where the car reappears when the player has got past it.
constexpr float kLeastLead = 5.f;
constexpr float kGlideDeadZone = 0.01f;
constexpr float kSecondsBetweenLaneChanges = 3.f;
// How far ahead a lane must be free.
constexpr float kClearanceRight = 5.f;
// A change to the left asks for three times the free road that one to the right does.
constexpr float kClearanceLeft = 15.f;

/// -1 for the left lane, 0 for the central one and 1 for the right.
int SideOf(Line line) { return static_cast<int>(line) - static_cast<int>(Line::Central); }

/// The same lane where there is none on that side.
Line Beside(Line line, int side) { return SideOf(line) == side ? line : Line{static_cast<int>(line) + side}; }

}  // namespace

void CriminalsAutopilot::RunEnterHighwayAnimation() {
  if (!HasWorkingAnimator()) {
    // The method hands itself over as the continuation, so the trigger and the change of state
    // wait until the animator has been attached again.
    StartRoutine(ReattachAnimator({this, &CriminalsAutopilot::RunEnterHighwayAnimation}));
    return;
  }
  animator->SetTrigger(CarAnimation::kEnterHighway);
  state = State::MovingHighway;
}

void CriminalsAutopilot::RunExitHighwayAnimation() {
  if (!HasWorkingAnimator()) {
    StartRoutine(ReattachAnimator({this, &CriminalsAutopilot::RunExitHighwayAnimation}));
    return;
  }
  animator->SetTrigger(CarAnimation::kExitHighway);
}

void CriminalsAutopilot::InitializeHighwayDriveMode() {
  currentLine = Line::Central;
  _maxAllowedDistanceToPlayer = _setup.maxAllowedDistanceToPlayerHighway;
  state = State::MovingHighway;
  // ChangeLanes runs only while this mode is set, so it must be set before the routine starts.
  driveMode = DriveMode::Highway;
  // The city's last draw could keep the car outside the capture zone for good.
  _normalDistanceToPlayerCoef = 1.f;
  _normalDistanceToPlayer = _setup.distanceToPlayerHighway * kOpeningLeadFactor;
  Tweens::DelayedCall(_setup.highwayBeforeCaptureDelay,
                      {this, [this] { _normalDistanceToPlayer = _setup.distanceToPlayerHighway; }});
  _targetXHighwayPosition = HighwayController::HighwayCenter();
  StartRoutine(ChangeLanes());
  // No trigger is due here, so the continuation is empty.
  if (!HasWorkingAnimator()) StartRoutine(ReattachAnimator({}));
}

void CriminalsAutopilot::MoveOnHighway() {
  UpdateMovingSpeed();
  const float playerZ = _player->transform.Position().z;
  const float lead = transform.Position().z - playerZ;
  _extraSpeedAddition = 0.f;
  // A player at 20 who is closer than the wanted lead makes the car go at least 30: 20 as its base
  // and 10 on top. The extra is kept apart from `movingSpeed` and cleared each frame, so it cannot
  // pile up.
  if (std::abs(lead) < _setup.distanceToPlayerHighway) {
    movingSpeed = std::max(movingSpeed, _player->GetCurrentSpeed());
    _extraSpeedAddition = _player->GetCurrentSpeed() / 2.f;
  }
  // A car that has been passed is put back 5 units ahead of the player, before this frame's
  // advance.
  if (lead < 0.f) transform.SetPosition(SetZ(transform.Position(), playerZ + kLeastLead));
  Advance(movingSpeed + _extraSpeedAddition);

  const float x = transform.Position().x;
  // Comes before the early return, so the lean is still updated once the car has settled in its
  // lane.
  Lean(x - _targetXHighwayPosition);
  if (std::abs(_targetXHighwayPosition - x) <= kGlideDeadZone) return;
  transform.SetPosition(SetX(transform.Position(), Lerp(x, _targetXHighwayPosition, _setup.sideSpeed * Time::Delta())));
}

Routine CriminalsAutopilot::ChangeLanes() {
  while (driveMode == DriveMode::Highway) {
    co_await Seconds(Random::Range(0.7f * kSecondsBetweenLaneChanges, 2.f * kSecondsBetweenLaneChanges));
    // The wait is between 2.1 and 6 s, and a change prompted by a car in front may have come
    // meanwhile. At least 3 s must have passed since the last change of either kind.
    if (Time::SinceSceneLoad() > _lastHighwayTurnTime + kSecondsBetweenLaneChanges) TryOutrun();
  }
}

void CriminalsAutopilot::OnCarInFront(const GameObject& objectInFront) {
  if (objectInFront.HasTag(Tags::kCar)) TryOutrun();
}

void CriminalsAutopilot::TryOutrun() {
  const int side = Random::Range(0, 2) == 1 ? -1 : 1;
  // The other side is tried only if the first is refused. If both are, the car keeps its lane.
  if (!TryLane(side)) TryLane(-side);
}

bool CriminalsAutopilot::TryLane(int side) {
  // Beside returns the same lane at the road's edge, which means there is none on that side.
  if (Beside(currentLine, side) == currentLine) return false;
  // The ray starts in the middle of the neighbouring lane, 1 unit above the car's position, and
  // looks forward.
  const Ray alongLane{transform.Position() + Vec3(static_cast<float>(side) * kLaneWidth, 1.f, 0.f), kForward};
  _hit = Physics::Raycast(alongLane, side > 0 ? kClearanceRight : kClearanceLeft, _setup.carsLayerMask);
  if (_hit) return false;
  // The lane is worked out when the delay ends, not now. If two moves to the right are pending
  // from the central lane, the second finds the car in the right one and changes nothing. True
  // thus means that a change is due, not that it has been made.
  Tweens::DelayedCall(Random::Range(0.f, _setup.outrunRandomDelay),
                      {this, [this, side] { MoveToLine(Beside(currentLine, side)); }});
  return true;
}

void CriminalsAutopilot::MoveToLine(Line line) {
  // Staying in the same lane must not restart the pause between changes.
  if (std::exchange(currentLine, line) == line) return;
  _targetXHighwayPosition = HighwayController::HighwayCenter() + static_cast<float>(SideOf(line)) * kLaneWidth;
  _lastHighwayTurnTime = Time::SinceSceneLoad();
}
