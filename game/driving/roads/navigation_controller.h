#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/driving/roads/grid.h"
#include "game/driving/roads/road.h"
#include "game/driving/utility/triple.h"

class CarController;
class MissionsController;
class RoadTrigger;

/// The road grid. It answers every question about places in the city and advises the route to one destination.
class NavigationController final : public Component {
 public:
  /// The next tile on which a driver of the game's own must decide, and the exit to take there.
  struct AutopilotNavInfo {
    Ref<Road> nextCrossroad;
    Direction nextDirection = Direction::None;
    bool finalPoint = false;
  };

  struct Setup {
    bool useArrowAboveCar = false;
    Ref<CarController> carController;
    Ref<MissionsController> missionsController;
    /// Unrotated; each of its children is a tile.
    Ref<Transform> roadsContainer;
    Ref<Transform> navigationArrow;
    Ref<GameObject> parkingCarModel;
    Ref<Road> mostNRoad;
    Ref<Road> mostERoad;
    Ref<Road> mostSRoad;
    Ref<Road> mostWRoad;
    /// Its first child is the visible model.
    Ref<Transform> worldNavigationArrow;
    /// The share of the farthest stop's squared distance that a distant stop must exceed.
    float minDistanceCoeficient = 0.7f;
  };
  explicit NavigationController(Setup setup) : _setup(setup) {}

  static inline Ref<NavigationController> instance;

  // The grid.

  /// Builds the grid; later calls do nothing.
  void Init();
  /// Empty where there is no tile.
  Ref<Road> operator[](RoadCoordinates cell) const { return roadObjectsMap[cell]; }
  static RoadCoordinates GetCoordinatesForPosition(Vec3 position);
  /// The cell of a tile that stands at this world position.
  RoadCoordinates GetCoordinatesOfTileAt(Vec3 position) const;
  static constexpr RoadCoordinates GetNextRoad(RoadCoordinates currentPosition, Direction nextMovingDirection) {
    return currentPosition.GetCoordinatesWithShiftAtOne(nextMovingDirection);
  }
  static constexpr Vec3 DirectionToVector3(Direction direction) { return VectorOf(direction); }
  /// Lets routes lead over a tile that has been opened. A tile that has been closed stays as it was.
  void UpdateRoad(RoadCoordinates roadToUpdate);
  bool CheckIfAllowedToStop(Road& roadToCheck) const;

  // Places. Those that draw a stop throw when there is none to draw.

  RoadCoordinates GetRandomRoadToStop() const;
  RoadCoordinates GetRandomDistantRoadToStop() const;
  Ref<Road> GetFarestRoadAwaliableToStop(float& maxSqrtMagnitude) const;
  CityDistricts GetRandomDistrict() const;
  Ref<Road> GetRandomRoadAtDistrict(CityDistricts district) const;
  /// Those of the port for anything that is not one district.
  const std::vector<Ref<Road>>& StopsOf(CityDistricts district) const;
  std::vector<Ref<Road>> GetRoadsForCoins();
  static bool IsCoordinatesHighwayEnterance(RoadCoordinates coordinates);
  /// The next junction or corner straight ahead.
  Ref<Road> GetClosesTurnPart(RoadCoordinates currentPosition, Direction nextMovingDirection) const;
  /// The edge at which a passenger waits.
  static Ref<RoadTrigger> GetCharacterPosition(RoadCoordinates roadCoordinates);
  static Vec3 GetParkingPosition(const Road& road, Direction moveDirection);
  static Vec3 GetParkingPosition(RoadCoordinates roadCoordinates, Direction moveDirection);

  /// Launches the criminals from the side roads of a junction just ahead, which it closes until the reset.
  void CheckForPoliceStart(RoadCoordinates currentPosition, Direction nextMovingDirection);
  void ResetCriminalsLaunchRoadSettings();

  // Route advice.

  void SetNewDestinationPoint(RoadCoordinates destination);
  void StopNavigation();
  /// For the car, on each new tile.
  void UpdateNavigation(RoadCoordinates currentPosition, Direction nextMovingDirection);
  /// For the car, as each turn begins.
  void OnMadeTurn(bool turnedRight);
  void ShowParkingCarModel(const Road& roadToPark, Direction parkingDirection);
  void HideParkingCarModel();
  /// None when the way leaves the road.
  std::optional<AutopilotNavInfo> GetAutopilotNatInfo(const AutopilotNavInfo& currentNavInfo);

  bool IsNavigationActive() const { return _isNavigationActive; }
  RoadCoordinates CurrentDestinationPoint() const { return _currentDestinationPoint; }
  /// What the arrows show for the coming junction: yes for right, no for left, unsure for straight on.
  Triple ShouldTurnRight() const { return _shouldTurnRight; }

  /// The tiles, with a margin of one empty cell on every side.
  Grid<Ref<Road>> roadObjectsMap;
  std::vector<Ref<Road>> roadsAllowedToStop;

 private:
  static constexpr int kUnreached = -1;
  static constexpr int kImpassable = -2;

  enum class WalkUntil { Crossroad, CrossroadOrTurn };

  void Awake() override;
  void Update() override;

  void AssignAllowedToStopRoads();
  void AssignRoadToDistrictList(Road& road, CityDistricts district);

  void InitializeCurrentMap(RoadCoordinates destination);
  void AimArrowFrom(const Road& road, Direction nextMovingDirection);
  RoadCoordinates NextTileForCar(const Road& road) const;
  /// The side among `sides` whose neighbour is nearest to the destination; of equals the last one clockwise from north.
  Direction NearestSide(RoadCoordinates cell, Direction sides) const;
  RoadCoordinates GetShortestWayOnCrossroad(const Road& crossroad) const;
  void SetNextTurnDirection();
  void OnMadeRightTurn();
  void OnMadeWrongTurn();
  void UpdateWorldNavigationArrow(const Road& road, Direction nextMovingDirection);
  /// Follows the road from the cell next to `from`, keeping `_nextDirForWorldArrow` at the way it goes.
  RoadCoordinates Walk(RoadCoordinates from, RoadCoordinates first, WalkUntil until);
  /// Makes the way that the walk came in the previous direction, and the best open exit the next.
  void ChooseExitAt(const Road& road);

  Setup _setup;
  bool _inited = false;
  Grid<int> _map;
  std::array<std::vector<Ref<Road>>, kDistricts.size()> _districtRoads;
  /// The outer corner of the south-east cell, and that cell.
  Vec3 _farthestRoadPosition = kZero;
  RoadCoordinates _farthestRoadCoordinates;

  Ref<Road> _criminalsLaunchRoad;
  Direction _criminalsLaunchRoadDirections = Direction::None;

  /// Steps to the destination.
  Grid<int> _currentMap;
  RoadCoordinates _currentDestinationPoint;
  Vec3 _arrowTarget = kZero;
  Vec3 _currentArrowTarger = kZero;
  Triple _shouldTurnRight;
  Ref<Transform> _worldNavigationArrowModel;
  Direction _prevDirForWorldArrow = Direction::N;
  Direction _nextDirForWorldArrow = Direction::N;
  bool _isNavigationActive = false;
  bool _shouldUpdateWorldNavArrow = false;
  bool _lastPassedRoadWasCrossroad = false;
  bool _lastTurnWasProcessed = false;
};
