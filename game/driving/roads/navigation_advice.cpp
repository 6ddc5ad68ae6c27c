/*
 * Leads the player's car to one destination and finds the next tile of decision for the game's own
 * drivers. SetNewDestinationPoint floods the grid with step counts from the destination, and
 * choosing an exit is then a look at the neighbours' counts. UpdateNavigation re-aims the arrow
 * above the car and moves the world arrow to the coming junction, while OnMadeTurn compares the
 * turn taken with the stored advice. The world arrow and GetAutopilotNatInfo both go through Walk
 * and ChooseExitAt, which overwrite the same pair of direction fields.
 */
#include <queue>

#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/coins/coins_manager.h"

using Game::CoreExtensions::SetY;

namespace {

// The share of the remaining gap closed in one frame: a gap of 10 shrinks by 2, then 1.6, then
// 1.28.
constexpr float kArrowEasingPerFrame = 0.2f;
constexpr float kFarAim = 100.f;
constexpr float kNearAim = 50.f;
constexpr int kLongestWalk = 20;
constexpr int kGasStationTiles = 3;
constexpr RoadCoordinates kHighwayEntrance{1, 1};
constexpr RoadCoordinates kBesideHighwayEntrance{2, 2};
// The world arrow's model lies flat, tip raised, for straight on, and stands on edge for a turn.
constexpr Vec3 kStraightOnAngles{-15.f, 0.f, 0.f};
constexpr Vec3 kTurnAngles{0.f, 0.f, 90.f};

/// A jump along something that is not one side goes west.
Direction HeadingOrWest(Direction heading) { return kCompass[SlotOf(heading)] == heading ? heading : Direction::W; }

/// The cell that a car reaches next which leaves the tile with that heading.
RoadCoordinates CellAfter(const Road& road, Direction heading) {
  // Off junctions the lookup goes by the side the car came in from, hence the opposite of the
  // heading. A corner open to north and east, entered heading south, is looked up under north and
  // gives the cell to the east. A missing entry gives cell (0, 0), which lies in the empty margin.
  return road.isCrossRoad() ? road.coordinates.GetCoordinatesWithShiftAtOne(heading)
                            : road.GetNextOnlyDirection(OppositeOf(heading), Direction::None);
}

}  // namespace

void NavigationController::Update() {
  if (!_setup.useArrowAboveCar || !_isNavigationActive) return;
  _currentArrowTarger = Lerp(_currentArrowTarger, _arrowTarget, kArrowEasingPerFrame);
  _setup.navigationArrow->LookAt(_currentArrowTarger);
}

void NavigationController::SetNewDestinationPoint(RoadCoordinates destination) {
  if (_isNavigationActive && destination == _currentDestinationPoint) return;
  InitializeCurrentMap(destination);
  _currentDestinationPoint = destination;
  _setup.worldNavigationArrow->gameObject.SetActive(true);
  // Marking the last turn as processed keeps advice left over from an earlier route from being
  // counted as a missed turn.
  _isNavigationActive = _shouldUpdateWorldNavArrow = _lastTurnWasProcessed = true;
  if (!_setup.useArrowAboveCar) return;

  Transform& arrow = *_setup.navigationArrow;
  arrow.gameObject.SetActive(true);
  _arrowTarget = arrow.Position() + _setup.carController->transform.Forward() * kFarAim;
  arrow.LookAt(_arrowTarget);
}

void NavigationController::StopNavigation() {
  _isNavigationActive = false;
  _setup.navigationArrow->gameObject.SetActive(false);
  _setup.worldNavigationArrow->gameObject.SetActive(false);
}

void NavigationController::InitializeCurrentMap(RoadCoordinates destination) {
  // The copy starts with kUnreached on open tiles and kImpassable elsewhere, so blocked cells and
  // cells already counted both fail the test below, and the empty margin holds the wave inside the
  // grid. The search does not look at allowed directions.
  _currentMap = _map;
  _currentMap.Set(destination, 0);
  for (std::queue<RoadCoordinates> wave({destination}); !wave.empty(); wave.pop()) {
    for (const Direction side : kCompass) {
      const RoadCoordinates neighbour = GetNextRoad(wave.front(), side);
      if (_currentMap[neighbour] != kUnreached) continue;
      // Counting a cell before it is queued keeps it from being queued twice. The wave spreads in
      // order of distance, so the first count is also the smallest.
      _currentMap.Set(neighbour, _currentMap[wave.front()] + 1);
      wave.push(neighbour);
    }
  }
}

void NavigationController::UpdateNavigation(RoadCoordinates currentPosition, Direction nextMovingDirection) {
  if (!_isNavigationActive) return;
  if (currentPosition == _currentDestinationPoint) {
    // Stopping comes before the report, so that a new destination set in answer to it is not
    // switched off again.
    StopNavigation();
    _setup.missionsController->OnDestinationReached();
  }

  const Road& road = *roadObjectsMap[currentPosition];
  // The first junction tile after an ordinary one only sends the world arrow to the origin, and
  // the car's arrow keeps its aim during the crossing. The next update finds the flag set and
  // places the world arrow for the junction after that.
  if (road.isCrossRoad() && !_lastPassedRoadWasCrossroad) {
    _lastPassedRoadWasCrossroad = true;
    _setup.worldNavigationArrow->SetPosition(kZero);
    return;
  }
  if (_shouldUpdateWorldNavArrow || _lastPassedRoadWasCrossroad) {
    _shouldUpdateWorldNavArrow = _lastPassedRoadWasCrossroad = false;
    UpdateWorldNavigationArrow(road, nextMovingDirection);
  }
  AimArrowFrom(road, nextMovingDirection);
}

void NavigationController::AimArrowFrom(const Road& road, Direction nextMovingDirection) {
  const CarController& car = *_setup.carController;
  const RoadCoordinates cellAhead = road.isCrossRoad() ? CellAfter(road, nextMovingDirection) : NextTileForCar(road);
  const Ref<Road> ahead = roadObjectsMap[cellAhead];
  if (!ahead) {
    if (road.coordinates != kHighwayEntrance) {
      Log::Error("no next road{}  cur road: {}  {}", cellAhead.ToString(), road.coordinates.ToString(),
                 road.gameObject.Name());
    }
    _arrowTarget = car.transform.Position() + car.transform.Forward() * kNearAim;
    return;
  }

  if (ahead->isGasStation()) {
    _arrowTarget += VectorOf(HeadingOrWest(car.nextDirection)) * kFarAim;
  } else {
    // A junction or corner ahead puts the aim one tile beyond it, on the side of the exit.
    // SetNextTurnDirection later reads right or left from that sideways shift.
    const RoadCoordinates aim = ahead->isCrossRoad() ? GetShortestWayOnCrossroad(*ahead)
                                : ahead->isTurn()    ? NextTileForCar(*ahead)
                                                     : cellAhead;
    // With no way to the destination the aim may be an empty cell.
    const Vec3 offset = VectorOf(cellAhead.DirectionTo(aim)) * static_cast<float>(aim == cellAhead ? 0 : kTileSize);
    _arrowTarget = SetY(ahead->transform.Position() + offset, _setup.navigationArrow->Position().y);
  }
  SetNextTurnDirection();
}

RoadCoordinates NavigationController::NextTileForCar(const Road& road) const {
  const CarController& car = *_setup.carController;
  return road.GetNextOnlyDirection(car.GetOpositeToNextMoveDirection(), car.GetOpositeToMoveDirection());
}

Direction NavigationController::NearestSide(RoadCoordinates cell, Direction sides) const {
  Direction nearest = Direction::N;
  int fewestSteps = std::numeric_limits<int>::max();
  for (const Direction side : kCompass) {
    const int steps = _currentMap[GetNextRoad(cell, side)];
    // Negative counts mark cells without a way. With 4 to the north, 3 to the east, -2 to the
    // south and 3 to the west, east replaces north, south is skipped and west replaces east. If no
    // side qualifies, the result stays north.
    if (!HasAll(sides, side) || steps < 0 || steps > fewestSteps) continue;
    nearest = side;
    fewestSteps = steps;
  }
  return nearest;
}

RoadCoordinates NavigationController::GetShortestWayOnCrossroad(const Road& crossroad) const {
  const Direction wayBack = _setup.carController->GetOpositeToNextMoveDirection();
  return GetNextRoad(crossroad.coordinates, NearestSide(crossroad.coordinates, ~wayBack));
}

void NavigationController::SetNextTurnDirection() {
  // A turn that was advised but is still unprocessed here has been driven past. On entering a
  // junction UpdateNavigation returns early, so for junctions this check comes once the car is
  // beyond them.
  if (!_lastTurnWasProcessed && !_shouldTurnRight.unsure()) OnMadeWrongTurn();
  const CarController& car = *_setup.carController;
  const Vec3 toAim = _arrowTarget - car.currentRoad->transform.Position();
  const bool isHeading = kCompass[SlotOf(car.nextDirection)] == car.nextDirection;
  // Init rounds the tiles to whole positions, so tiles in one row or column compare exactly equal,
  // and a zero means that the aim lies straight on.
  if (toAim.x == 0.f || toAim.z == 0.f) {
    _shouldTurnRight = Triple::Unsure();
  } else if (isHeading) {
    // Without a heading there is no right or left, and the advice stays as it was.
    _shouldTurnRight = Triple(Dot(toAim, VectorOf(RightOf(car.nextDirection))) > 0.f);
  }
  _lastTurnWasProcessed = false;
}

void NavigationController::OnMadeTurn(bool turnedRight) {
  if (!_isNavigationActive) return;
  if (_shouldTurnRight == Triple(turnedRight)) {
    OnMadeRightTurn();
  } else if (_shouldTurnRight == Triple(!turnedRight)) {
    OnMadeWrongTurn();
  }
  // Set whichever branch ran, so that SetNextTurnDirection does not count this turn again as a
  // missed one.
  _lastTurnWasProcessed = true;
}

// Right means correct here: an advised left turn earns the coin as well.
void NavigationController::OnMadeRightTurn() {
  _setup.missionsController->OnMadeRightTurn();
  CoinsManager::instance->GeneratePickedCoin(_setup.worldNavigationArrow->Position());
}

void NavigationController::OnMadeWrongTurn() {
  // The counts hold for any reachable cell the car may now be on, so only the world arrow is
  // placed anew and the map stays.
  _shouldUpdateWorldNavArrow = true;
  _setup.missionsController->OnMadeWrongTurn();
}

RoadCoordinates NavigationController::Walk(RoadCoordinates from, RoadCoordinates first, WalkUntil until) {
  _nextDirForWorldArrow = from.DirectionTo(first);
  RoadCoordinates cell = first;
  // The limit ends a walk on a ring without junctions. The result may be an empty cell or lie
  // outside the grid, so callers test the tile they get.
  for (int step = 0; step < kLongestWalk && cell != _currentDestinationPoint; ++step) {
    const Ref<Road> road = roadObjectsMap[cell];
    if (!road || road->isCrossRoad() || (until == WalkUntil::CrossroadOrTurn && road->isTurn())) break;
    RoadCoordinates next = cell;
    if (road->isGasStation()) {
      for (int tile = 0; tile < kGasStationTiles; ++tile)
        next = GetNextRoad(next, HeadingOrWest(_prevDirForWorldArrow));
    } else {
      next = CellAfter(*road, _nextDirForWorldArrow);
    }
    if (!roadObjectsMap.Contains(next)) return next;
    _nextDirForWorldArrow = cell.DirectionTo(next);
    cell = next;
  }
  return cell;
}

void NavigationController::ChooseExitAt(const Road& road) {
  _prevDirForWorldArrow = _nextDirForWorldArrow;
  // The side that the walk came from is taken out, which rules out turning back except when
  // NearestSide finds nothing and falls back to north.
  _nextDirForWorldArrow = NearestSide(road.coordinates, road.allowedDirections & ~OppositeOf(_prevDirForWorldArrow));
}

void NavigationController::UpdateWorldNavigationArrow(const Road& road, Direction nextMovingDirection) {
  const RoadCoordinates first = CellAfter(road, nextMovingDirection);
  if (!roadObjectsMap[first]) return;
  const Ref<Road> end = roadObjectsMap[Walk(road.coordinates, first, WalkUntil::Crossroad)];
  if (!end) return;

  if (end->coordinates == _currentDestinationPoint) {
    if (end->coordinates != kHighwayEntrance && end->coordinates != kBesideHighwayEntrance) {
      // ChooseExitAt has not run yet, so this is still the direction in which the walk arrived.
      ShowParkingCarModel(*end, _nextDirForWorldArrow);
    }
    return;
  }

  ChooseExitAt(*end);
  Transform& arrow = *_setup.worldNavigationArrow;
  if (_prevDirForWorldArrow == OppositeOf(_nextDirForWorldArrow)) {
    arrow.SetPosition(kZero);
    return;
  }
  arrow.SetPosition(end->transform.Position()).SetRotation(LookRotation(VectorOf(_nextDirForWorldArrow)));
  _worldNavigationArrowModel->SetLocalEulerAngles(_prevDirForWorldArrow == _nextDirForWorldArrow ? kStraightOnAngles
                                                                                                 : kTurnAngles);
}

void NavigationController::ShowParkingCarModel(const Road& roadToPark, Direction parkingDirection) {
  GameObject& model = *_setup.parkingCarModel;
  if (MissionsController::CurrentMission() != MissionType::Taxi || model.ActiveSelf()) return;
  model.transform.SetPosition(SetY(GetParkingPosition(roadToPark, parkingDirection), 0.f))
      .SetRotation(LookRotation(VectorOf(parkingDirection)));
  model.SetActive(true);
}

void NavigationController::HideParkingCarModel() { _setup.parkingCarModel->SetActive(false); }

std::optional<NavigationController::AutopilotNavInfo> NavigationController::GetAutopilotNatInfo(
    const AutopilotNavInfo& currentNavInfo) {
  const Road& from = *currentNavInfo.nextCrossroad;
  const Direction heading = currentNavInfo.nextDirection;
  // The heading is already the exit. For a corner open to north and east with exit east, CellAfter
  // would look under west and find no entry, so the neighbour is taken directly.
  const RoadCoordinates first = from.isTurn() ? GetNextRoad(from.coordinates, heading) : CellAfter(from, heading);
  if (!roadObjectsMap[first]) return std::nullopt;

  const RoadCoordinates cell = Walk(from.coordinates, first, WalkUntil::CrossroadOrTurn);
  if (!roadObjectsMap.Contains(cell)) Log::Error("Next road is out of range");
  const Ref<Road> end = roadObjectsMap[cell];
  if (!end) return std::nullopt;
  ChooseExitAt(*end);
  return AutopilotNavInfo{end, _nextDirForWorldArrow, cell == _currentDestinationPoint};
}
