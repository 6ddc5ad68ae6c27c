#pragma once

#include <deque>

#include "engine/scene/component.h"

class NavigationController;
class Road;
class UIManager;

/// Decides which tiles carry pick-ups. A tile leaves the queue of free ones with its item and rejoins it at the back.
class SpawnController final : public Component {
 public:
  struct Setup {
    /// Shares of the free tiles, from 0 to 1.
    float roadsWithCoinsPersent = 0.f;
    float roadsWithBarrelsPersent = 0.f;
    int chestsAmount = 0;
    Ref<UIManager> uiManager;
    Ref<NavigationController> navigationController;
  };
  explicit SpawnController(Setup setup) : _setup(setup) {}

  static inline Ref<SpawnController> instance;

  /// Lays chests and coins out afresh. Barrels and bags stay where they are.
  void InitializeCityCoinsAndChests();
  void GenerateWaterBarrels();
  void RemoveAllWaterBarrels();
  void GenerateCityMoneyBags(int bagsToSpawnAmount);
  /// Clears the tile's items away first.
  void GenerateMoneyBagAtRoad(Road& road);
  /// False on the player's tile.
  bool GenerateMoneyBag(Road& placeToGenerate);
  void RemoveAllMoneyBags();
  void GenerateCityObstacles(int obstaclesAmount);

  void OnCoinPickedUp(Ref<Road> roadWithCoins);
  void OnChestPickedUp(Ref<Road> roadWithChest);
  void OnBarrelPicked(Ref<Road> roadWithBarrel, bool pickedByPlayer);
  void OnMoneyBagPicked(Ref<Road> roadWithBag);

 private:
  using Placement = std::function<bool(Road&)>;

  void Awake() override { instance = this; }
  void Start() override;

  int ShareOfFreeTiles(float share) const;
  void Free(Ref<Road> road);
  void GenerateChests(int amount);
  /// Chests that are owed come first.
  void Generate(int amount, const Placement& place);
  /// Answers how many were placed. It gives up once every free tile has refused in a row.
  int PlaceOnFreeTiles(int amount, const Placement& place);

  Setup _setup;
  std::deque<Ref<Road>> _emptyRoads;
  int _chestsNotGenerated = 0;
};
