#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/driving/roads/city_districts.h"
#include "game/driving/roads/road_coordinates.h"

class Obstacle;

/// One tile of the city. Its kind comes from its object's name: "Road2" or "Road3" is a junction, "Road0" a gas
/// station, "Road4" a corner, anything else a straight.
class Road final : public Component {
 public:
  enum class RoadType { Crossroad, GasStation, Straight, TShaped, Turn };

  struct Setup {
    Direction allowedDirections = Direction::None;
    /// The edges whose barrier the scene has put up itself, as "BarriersContainer/Barrier" and the side's letter.
    Direction barriersPlacenent = Direction::None;
    CityDistricts roadDistricts = CityDistricts::None;
    Template barrierTemplate;
    /// At the middle of each edge, with a `RoadTrigger` and a trigger collider.
    Ref<GameObject> northCollider;
    Ref<GameObject> eastCollider;
    Ref<GameObject> southCollider;
    Ref<GameObject> westCollider;
    /// An obstacle that the scene itself stands on this tile.
    Ref<Obstacle> obstacleRef;
  };
  explicit Road(Setup setup);

  /// Derives the type and the next-tile table, and the coordinates if the grid has not given any.
  void InitTypes(bool overrideInit);

  bool isPathable() const { return allowedDirections != Direction::None; }
  bool isCrossRoad() const { return type == RoadType::Crossroad; }
  bool isTurn() const { return type == RoadType::Turn; }
  bool isGasStation() const { return type == RoadType::GasStation; }
  bool isStraight();
  bool hasObstacle() const { return static_cast<bool>(_setup.obstacleRef); }

  bool IsDirectionAllowed(Direction directionCheck) const { return HasAll(allowedDirections, directionCheck); }
  void SetDirection(Direction sides);
  void UnsetDirection(Direction sides);
  /// Unlike the two above it derives nothing anew.
  void ToggleDirection(Direction sides) { allowedDirections = allowedDirections ^ sides; }
  /// Where a car comes out that entered by the first side or, if that leads nowhere, by the second. Not for junctions.
  RoadCoordinates GetNextOnlyDirection(Direction currentMovingDirection, Direction alternativeMovingdirection) const;

  void ToggleBarrier(Direction barrierToToggle);
  bool HasBarrier(Direction barrierToCheck) const { return HasAll(barriersPlacenent, barrierToCheck); }

  /// The edge object of that side; the northern one for anything that is not one side.
  GameObject& GetColliderOnDirection(Direction direction) const;
  void TurnOffColliders() { EnableColliders(false); }
  void TurnOnColliders() { EnableColliders(true); }

  // Each answers false when the tile refuses the item or its pool is exhausted.
  bool GenerateCoin();
  bool GenerateChest();
  bool GenerateBarrel();
  bool GenerateObstacle();
  void DestroyObstacle();
  /// Takes an object from the named pool and stands it on a random side of the road. Empty when the player's car is on
  /// this tile or the pool has nothing to give.
  Ref<GameObject> PlaceItem(std::string_view poolName);

  bool operator==(const Road& other) const;
  /// Different tiles may share a hash.
  int GetHashCode() const;

  Direction allowedDirections;
  Direction barriersPlacenent;
  CityDistricts roadDistricts;
  RoadCoordinates coordinates;
  RoadType type = RoadType::Crossroad;
  bool isAllowedToStop = false;

 private:
  void Start() override;

  void DeriveNextTiles();
  void EnableColliders(bool enabled);
  void AddBarrier(Direction side);
  bool CarriesPlayer() const;
  Vec3 ItemCentre() const;

  Setup _setup;
  /// By the side that a car enters from.
  std::array<RoadCoordinates, 4> _onlyNextDirections;
  bool _typesInited = false;
};
