/*
 * Opens and closes the highway's entrance and exit and sees the car through them. A change of gate
 * rewrites the directions of three tiles, reports them to the navigation and moves the booms.
 * EnterHighway opens the entrance and leads there; LeaveHighway shuts it after a delay and opens
 * the exit; OnHighwayLeaved has the exit closed behind the car. The routines follow the car by
 * looking at its tile once a frame.
 */
#include "framework/core/deferred/delayed_call_handler.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/hud/ui_manager.h"
#include "game/world/highway/highway_controller.h"

namespace {

// A gate is the two outer tiles of its row and the west side of the junction next to them.
constexpr int kEntranceRow = 1;
// With the columns below, the exit is tiles 1,36 and 2,36 with the junction at 3,36; the entrance
// has the same columns in row 1.
constexpr int kExitRow = 36;
constexpr std::array kOuterColumns{1, 2};
constexpr int kInnerColumn = 3;

constexpr float kSecondsBeforeClosingExit = 3.f;

}  // namespace

void MissionsController::OpenHighwayEnter(bool dontInit) {
  Log::Info("Open highway enter");
  OpenGate(kEntranceRow, dontInit);
}

void MissionsController::OpenHighwayExit(bool dontInit) {
  Log::Info("Open highway exit");
  OpenGate(kExitRow, dontInit);
}

void MissionsController::CloseHighwayEnter(bool dontInit) { CloseGate(kEntranceRow, dontInit); }
void MissionsController::CloseHighwayExit(bool dontInit) { CloseGate(kExitRow, dontInit); }

void MissionsController::OpenGate(int row, bool dontInit) {
  for (const int column : kOuterColumns) {
    RoadAt({column, row}).SetDirection(Direction::W | Direction::E);
    _setup.navigationController->UpdateRoad({column, row});
  }
  Road& junction = RoadAt({kInnerColumn, row});
  junction.SetDirection(Direction::W);
  // ToggleBarrier flips what is there, so the check lets an open gate be opened again without
  // putting its barrier back. The navigation is told afterwards, when direction and barrier are
  // both final.
  if (junction.HasBarrier(Direction::W)) junction.ToggleBarrier(Direction::W);
  _setup.navigationController->UpdateRoad(junction.coordinates);
  MoveBooms(openRailroadBarrierParameter, dontInit);
}

void MissionsController::CloseGate(int row, bool dontInit) {
  for (const int column : kOuterColumns) {
    RoadAt({column, row}).allowedDirections = Direction::None;
    _setup.navigationController->UpdateRoad({column, row});
  }
  Road& junction = RoadAt({kInnerColumn, row});
  junction.UnsetDirection(Direction::W);
  if (!junction.HasBarrier(Direction::W)) junction.ToggleBarrier(Direction::W);
  _setup.navigationController->UpdateRoad(junction.coordinates);
  MoveBooms(closeRailroadBarrierParameter, dontInit);
}

void MissionsController::MoveBooms(AnimatorParameter trigger, bool dontInit) {
  for (const Ref<Animator> boom : _setup.railRoadBarriersAnimators) boom->SetTrigger(trigger);
  if (!dontInit) _setup.navigationController->Init();
}

void MissionsController::EnterHighway(bool setHighwayPrepare) {
  if (setHighwayPrepare) mission = MissionType::HighwayPrepare;
  // The grid has to be built with the gate open before a destination behind it is set, hence the
  // false.
  OpenHighwayEnter(false);
  _setup.navigationController->SetNewDestinationPoint(_setup.highwayEnterRoadCoordinates);
}

void MissionsController::BeginHighwayVisit() {
  if (!std::exchange(_hasHighwayVisitBegun, true)) HighwayController::instance->OnHighwayReached();
}

void MissionsController::AbandonHighwayEntrance() {
  if (!IsOnHighway()) StartRoutine(CloseEntranceOrSeeCarThrough());
}

Routine MissionsController::CloseEntranceOrSeeCarThrough() {
  const Ref<CarController> car = _setup.carController;
  const auto tile = [car] { return car->currentRoad->coordinates; };

  // A car is turned away only as it enters a tile, so one that is crossing the junction toward the gate must be let
  // through, unless it turns off by itself.
  while (tile() == RoadCoordinates{kInnerColumn, kEntranceRow} && car->nextDirection == Direction::W) {
    co_await NextFrame();
  }
  // Closes for a car that is not between the junction and the highway: at 3,2 the row differs, at
  // 5,1 the column is not below 3. A car at 2,1 meets neither test and is waited for.
  if (tile().y != kEntranceRow || tile().x >= kInnerColumn) {
    CloseHighwayEnter(false);
    co_return;
  }

  while (tile() != _setup.highwayEnterRoadCoordinates) co_await NextFrame();
  BeginHighwayVisit();
  while (!IsOnHighway()) co_await NextFrame();
  // While the failed window is still open, its closing will start the way back.
  if (_hasFinishedInCity) LeaveHighway(kSecondsBeforeLeavingHighway);
}

void MissionsController::LeaveHighway(float delay) {
  const auto turnHome = [this] {
    HighwayController::instance->DelayedLeavingOfHighway();
    // The grid is built once, after both changes, as the first call skips it. Both calls move the
    // same booms, so the opening has to come second.
    CloseHighwayEnter(true);
    OpenHighwayExit(false);
  };
  Lumo::DelayedCallHandler::Invoke({this, turnHome}, delay, false);
}

void MissionsController::OnHighwayLeaved() {
  StartRoutine(WaitUntillCloseHighwayRoad());
  if (state == State::TaxiMovingToFinishCity) _setup.navigationController->SetNewDestinationPoint(currentFinishPoint);
  // A mission that is still set goes on with its music. None means that FinishMission ran on the
  // highway and left the next offer to this point.
  if (mission != MissionType::None) {
    Game::AudioHandler::PlayMissionMusic();
  } else {
    Game::AudioHandler::PlayBackgroundMusic();
    _setup.uiManager->MakeAvailableNextMission(true);
  }
  Game::AudioHandler::PlayCityAmbient();
}

Routine MissionsController::WaitUntillCloseHighwayRoad() {
  const Ref<CarController> car = _setup.carController;
  // The first loop below waits for the car to reach tile 3,36, the second for it to leave. Without
  // the first, the second would end at once and the gate could close ahead of the car.
  const auto isOnJunction = [car] { return car->currentRoad->coordinates == RoadCoordinates{kInnerColumn, kExitRow}; };
  car->ResetCarHeight();
  // Every frame: a fast car that cuts the corner is on the junction only briefly, and to miss it leaves the gate open.
  while (!isOnJunction()) co_await NextFrame();
  while (isOnJunction()) co_await NextFrame();
  co_await Seconds(kSecondsBeforeClosingExit);
  CloseHighwayExit(false);
  car->ResetCarHeight();
  HighwayController::instance->ResetHighwayDefaultSettings();
}
