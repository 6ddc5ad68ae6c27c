/*
 * Turns the tiles of the scene into a grid of cells and works out which of them are open to routes
 * and fit for stops. Init first gives the tiles their coordinates and then judges the stops,
 * because that judgement looks at neighbouring cells. It fills _map, which each route search
 * copies, and the stop lists that the random draws use. World positions are converted to cells by
 * whole tile distances from the outermost tiles.
 */
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"

namespace {

constexpr float kHalfTile = kTileSize / 2.f;
/// The first tile, and the empty margin on both sides.
constexpr int kExtraCells = 3;
/// A stop has so many straight tiles to either side.
constexpr int kStraightsBesideStop = 2;
constexpr float kFirstArrowDistance = 50.f;

int WholeTiles(float distance) { return static_cast<int>(distance) / kTileSize; }

RoadCoordinates CellOf(Vec3 tile, Vec3 westernmost, Vec3 northernmost) {
  // Columns count eastwards and rows southwards, starting at 1 behind the margin. A tile three
  // tile sizes east of the westernmost one and level with the northernmost one gets (4, 1).
  return {WholeTiles(std::trunc(tile.x) - std::trunc(westernmost.x)) + 1,
          WholeTiles(std::trunc(northernmost.z) - std::trunc(tile.z)) + 1};
}

}  // namespace

void NavigationController::Awake() {
  if (!instance) instance = this;
  Init();
  _worldNavigationArrowModel = _setup.worldNavigationArrow->Child(0);
  _farthestRoadPosition = {_setup.mostERoad->transform.Position().x + kHalfTile, 0.f,
                           _setup.mostSRoad->transform.Position().z - kHalfTile};
  _farthestRoadCoordinates = {_setup.mostERoad->coordinates.x, _setup.mostSRoad->coordinates.y};
}

void NavigationController::Init() {
  // GetRoadsForCoins may come here before Awake does. A second run would enter every stop twice.
  if (_inited) return;
  for (Transform* tile : _setup.roadsContainer->Children()) {
    const Vec3 place = tile->LocalPosition();
    // Rounding must come before the outer tiles are read, since WholeTiles drops fractions and a
    // tile slightly short of its place would land one cell off.
    tile->SetLocalPosition({RoundToInt(place.x), place.y, RoundToInt(place.z)});
  }

  const Vec3 west = _setup.mostWRoad->transform.LocalPosition();
  const Vec3 north = _setup.mostNRoad->transform.LocalPosition();
  // With nine tile sizes between the outer tiles there are ten columns of tiles, and with the two
  // margins 9 + 3 = 12.
  const int width = WholeTiles(_setup.mostERoad->transform.LocalPosition().x - west.x) + kExtraCells;
  const int height = WholeTiles(north.z - _setup.mostSRoad->transform.LocalPosition().z) + kExtraCells;
  _map = Grid<int>(width, height, kImpassable);
  roadObjectsMap = Grid<Ref<Road>>(width, height);
  for (Transform* tile : _setup.roadsContainer->Children()) {
    Road& road = *tile->gameObject.Get<Road>();
    road.coordinates = CellOf(tile->LocalPosition(), west, north);
    roadObjectsMap.Set(road.coordinates, road);
    UpdateRoad(road.coordinates);
  }
  AssignAllowedToStopRoads();

  _arrowTarget = _currentArrowTarger = _setup.carController->transform.Position() + kForward * kFirstArrowDistance;
  if (!_isNavigationActive) StopNavigation();
  _inited = true;
}

RoadCoordinates NavigationController::GetCoordinatesForPosition(Vec3 position) {
  const NavigationController& grid = *instance;
  // Counting from the outer south-east corner keeps distances positive inside the city, where
  // dropping the fraction rounds towards that corner. A point one and a half tiles west of it
  // gives 1, so the column is one less than the farthest.
  return {grid._farthestRoadCoordinates.x - WholeTiles(grid._farthestRoadPosition.x - position.x),
          grid._farthestRoadCoordinates.y - WholeTiles(position.z - grid._farthestRoadPosition.z)};
}

RoadCoordinates NavigationController::GetCoordinatesOfTileAt(Vec3 position) const {
  return CellOf(position, _setup.mostWRoad->transform.Position(), _setup.mostNRoad->transform.Position());
}

void NavigationController::UpdateRoad(RoadCoordinates roadToUpdate) {
  const Ref<Road> road = roadObjectsMap[roadToUpdate];
  // A route already under way has its own copy of the map, so an opened tile counts from the next
  // SetNewDestinationPoint that builds one.
  if (road && road->isPathable()) _map.Set(roadToUpdate, kUnreached);
}

bool NavigationController::CheckIfAllowedToStop(Road& roadToCheck) const {
  const auto isOpenStraight = [](Ref<Road> road) { return road && road->isStraight() && road->isPathable(); };
  if (!isOpenStraight(roadToCheck)) return false;
  for (const Direction side : kCompass) {
    if (!roadToCheck.IsDirectionAllowed(side)) continue;
    RoadCoordinates cell = roadToCheck.coordinates;
    for (int step = 0; step < kStraightsBesideStop; ++step) {
      cell = GetNextRoad(cell, side);
      // Reaching row or column 0, or leaving the grid, ends the check on this side without
      // refusing the stop.
      if (cell.x <= 0 || cell.y <= 0 || !roadObjectsMap.Contains(cell)) break;
      if (!isOpenStraight(roadObjectsMap[cell])) return false;
    }
  }
  return true;
}

void NavigationController::AssignAllowedToStopRoads() {
  for (const Transform* tile : _setup.roadsContainer->Children()) {
    Road& road = *tile->gameObject.Get<Road>();
    road.isAllowedToStop = CheckIfAllowedToStop(road);
    if (!road.isAllowedToStop) continue;
    roadsAllowedToStop.push_back(road);
    for (const CityDistricts district : kDistricts) {
      if (HasAny(road.roadDistricts, district)) AssignRoadToDistrictList(road, district);
    }
  }
}

void NavigationController::AssignRoadToDistrictList(Road& road, CityDistricts district) {
  const auto found = std::ranges::find(kDistricts, district);
  if (found != kDistricts.end()) _districtRoads[static_cast<std::size_t>(found - kDistricts.begin())].push_back(road);
}

const std::vector<Ref<Road>>& NavigationController::StopsOf(CityDistricts district) const {
  const auto found = std::ranges::find(kDistricts, district);
  // Port must stay in kDistricts, or this call would repeat without end.
  if (found == kDistricts.end()) return StopsOf(CityDistricts::Port);
  return _districtRoads[static_cast<std::size_t>(found - kDistricts.begin())];
}
