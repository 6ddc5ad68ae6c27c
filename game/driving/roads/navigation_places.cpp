/*
 * Picks the places where things happen: stops for missions, tiles for coins, spots for waiting and
 * parking, and the junction from which criminals start. The random draws use the lists that Init
 * built, and distances from the car are compared squared. CheckForPoliceStart changes a junction's
 * allowed directions and keeps the old ones, which ResetCriminalsLaunchRoadSettings puts back.
 */
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/roads/road_trigger.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/flow/missions_controller.h"

using Game::CoreExtensions::GetRandomItem;

namespace {

constexpr float kParkingSideOffset = 2.f;
// Cells are counted from the north-west corner, so tiles added further west or north would shift
// these gates.
constexpr std::array<RoadCoordinates, 4> kHighwayGateTiles{{{1, 1}, {2, 1}, {1, 36}, {2, 36}}};

float SquaredDistanceFromCar(const Road& road) {
  return SquaredLength(road.transform.Position() - CarController::instance->transform.Position());
}

bool IsThreeWayJunction(const Road& road) { return road.gameObject.Name().find("Road3") != std::string::npos; }

}  // namespace

RoadCoordinates NavigationController::GetRandomRoadToStop() const {
  Road& stop = *GetRandomItem(roadsAllowedToStop);
  // The drawn stop is cleared of its obstacle, which the other draws here do not do.
  stop.DestroyObstacle();
  return stop.coordinates;
}

RoadCoordinates NavigationController::GetRandomDistantRoadToStop() const {
  float farthest = 0.f;
  GetFarestRoadAwaliableToStop(farthest);
  std::vector<Ref<Road>> distant = roadsAllowedToStop;
  // The coefficient applies to squared distances. With the farthest stop 100 units away and 0.7,
  // the limit is 7000, so a stop must be more than about 84 units off. A coefficient of 1 or more
  // would leave nothing to draw.
  std::erase_if(distant, [least = farthest * _setup.minDistanceCoeficient](Ref<Road> stop) {
    return SquaredDistanceFromCar(*stop) <= least;
  });
  const Road& stop = *GetRandomItem(distant);
  Log::Info("{}", stop.gameObject.Name());
  return stop.coordinates;
}

Ref<Road> NavigationController::GetFarestRoadAwaliableToStop(float& maxSqrtMagnitude) const {
  maxSqrtMagnitude = 0.f;
  // Stays empty, with a distance of 0, when there are no stops or all of them are exactly where
  // the car is.
  Ref<Road> farthest;
  for (const Ref<Road> stop : roadsAllowedToStop) {
    if (const float distance = SquaredDistanceFromCar(*stop); distance > maxSqrtMagnitude) {
      maxSqrtMagnitude = distance;
      farthest = stop;
    }
  }
  return farthest;
}

CityDistricts NavigationController::GetRandomDistrict() const { return GetRandomItem(kDistricts); }

Ref<Road> NavigationController::GetRandomRoadAtDistrict(CityDistricts district) const {
  return GetRandomItem(StopsOf(district));
}

std::vector<Ref<Road>> NavigationController::GetRoadsForCoins() {
  Init();
  std::vector<Ref<Road>> roads = roadObjectsMap.Cells();
  std::erase_if(roads, [this](Ref<Road> road) {
    // The test for an empty cell must come first, as the others read the tile. Searches write only
    // to their copy, so in _map kUnreached simply means open.
    return !road || _map[road->coordinates] != kUnreached || road->isGasStation() || road->isTurn() ||
           IsThreeWayJunction(*road) || IsCoordinatesHighwayEnterance(road->coordinates);
  });
  return roads;
}

bool NavigationController::IsCoordinatesHighwayEnterance(RoadCoordinates coordinates) {
  return std::ranges::find(kHighwayGateTiles, coordinates) != kHighwayGateTiles.end();
}

Ref<Road> NavigationController::GetClosesTurnPart(RoadCoordinates currentPosition,
                                                  Direction nextMovingDirection) const {
  for (RoadCoordinates cell = GetNextRoad(currentPosition, nextMovingDirection);;
       cell = GetNextRoad(cell, nextMovingDirection)) {
    const Ref<Road> road = roadObjectsMap[cell];
    // The empty margin ends the search at the latest. The comparison with the start ends it for a
    // direction that does not move the cell.
    if (!road || cell == currentPosition || road->isCrossRoad() || road->isTurn()) return road;
  }
}

Ref<RoadTrigger> NavigationController::GetCharacterPosition(RoadCoordinates roadCoordinates) {
  const Road& road = *(*instance)[roadCoordinates];
  // Takes the first closed side clockwise from north, so on a road from east to west it is the
  // north edge. With all sides open the west edge serves.
  const auto closed =
      std::ranges::find_if(kCompass, [&road](Direction side) { return !road.IsDirectionAllowed(side); });
  return road.GetColliderOnDirection(closed == kCompass.end() ? Direction::W : *closed).Get<RoadTrigger>();
}

Vec3 NavigationController::GetParkingPosition(const Road& road, Direction moveDirection) {
  const bool isHeading = kCompass[SlotOf(moveDirection)] == moveDirection;
  return road.transform.Position() + VectorOf(isHeading ? RightOf(moveDirection) : Direction::N) * kParkingSideOffset;
}

Vec3 NavigationController::GetParkingPosition(RoadCoordinates roadCoordinates, Direction moveDirection) {
  return GetParkingPosition(*(*instance)[roadCoordinates], moveDirection);
}

void NavigationController::CheckForPoliceStart(RoadCoordinates currentPosition, Direction nextMovingDirection) {
  Road& road = *roadObjectsMap[currentPosition];
  if (!road.isStraight()) return;
  const Ref<Road> ahead = roadObjectsMap[road.GetNextOnlyDirection(OppositeOf(nextMovingDirection), Direction::None)];
  if (!ahead || !ahead->isCrossRoad() || !ahead->IsDirectionAllowed(nextMovingDirection)) return;

  _criminalsLaunchRoad = ahead;
  // Saved before the loop closes any side. There is room for one junction, and a later launch
  // replaces it.
  _criminalsLaunchRoadDirections = ahead->allowedDirections;
  for (const Direction side : {RightOf(nextMovingDirection), LeftOf(nextMovingDirection)}) {
    if (!ahead->IsDirectionAllowed(side)) continue;
    ahead->UnsetDirection(side);
    _setup.missionsController->LaunchACriminal(GetNextRoad(ahead->coordinates, side),
                                               GetNextRoad(ahead->coordinates, nextMovingDirection));
  }
}

void NavigationController::ResetCriminalsLaunchRoadSettings() {
  // A plain assignment is enough, because a junction has no table of next tiles to derive again.
  // Without an earlier launch nothing happens.
  if (_criminalsLaunchRoad) _criminalsLaunchRoad->allowedDirections = _criminalsLaunchRoadDirections;
}
