/*
 * Places pick-ups on road tiles from a shuffled queue of free ones. A placement takes tiles from
 * the front until enough have accepted an item, and sends those that refuse to the back. The
 * pick-up handlers return the tile to the queue, and coins and chests are then replaced at once.
 * Chests that found no place are counted and tried again before the next placement.
 */
#include "game/world/pick_ups/spawn_controller.h"

#include "framework/core/utility/collections.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/utility/pickable.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/police/money_bag.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"

namespace {

void HideAll(std::string_view poolName) {
  if (const Ref<Pool> pool = PoolManager::GetPoolByName(poolName)) pool->ReturnToPoolEverything();
}

}  // namespace

void SpawnController::Start() {
  if (GameSettings::IsTutorialComplete()) InitializeCityCoinsAndChests();
}

void SpawnController::InitializeCityCoinsAndChests() {
  std::vector<Ref<Road>> roads = _setup.navigationController->GetRoadsForCoins();
  Lumo::Utils::ShuffleThis(roads);
  _emptyRoads.assign(roads.begin(), roads.end());
  for (const char* poolName : {PoolNames::kChests, PoolNames::kCoins, PoolNames::kObstacle}) HideAll(poolName);
  GenerateChests(_setup.chestsAmount);
  // The share counts what the chests have left: with 100 tiles, 10 chests and a share of 0.5,
  // there are 45 coins.
  Generate(ShareOfFreeTiles(_setup.roadsWithCoinsPersent), &Road::GenerateCoin);
}

void SpawnController::GenerateWaterBarrels() {
  RemoveAllWaterBarrels();
  Generate(ShareOfFreeTiles(_setup.roadsWithBarrelsPersent), &Road::GenerateBarrel);
}

void SpawnController::RemoveAllWaterBarrels() {
  const Ref<Pool> pool = PoolManager::GetPoolByName(PoolNames::kWaterBarrel);
  if (!pool) return;
  for (const Ref<GameObject> barrel : pool->pooledObjects) {
    if (barrel->ActiveInHierarchy()) barrel->Get<IPickable>()->PickUp(false);
  }
}

void SpawnController::GenerateCityMoneyBags(int bagsToSpawnAmount) {
  Generate(bagsToSpawnAmount, [this](Road& road) { return GenerateMoneyBag(road); });
}

void SpawnController::GenerateMoneyBagAtRoad(Road& road) {
  ClearItemsAround(road.transform.Position());
  // Out of the queue, so that no later placement puts a second item on this tile.
  if (const auto queued = std::ranges::find(_emptyRoads, Ref(road)); queued != _emptyRoads.end())
    _emptyRoads.erase(queued);
  GenerateMoneyBag(road);
}

bool SpawnController::GenerateMoneyBag(Road& placeToGenerate) {
  const Ref<GameObject> bag = placeToGenerate.PlaceItem(PoolNames::kMoneyBag);
  if (!bag) return false;
  bag->Get<MoneyBag>()->roadReference = placeToGenerate;
  return true;
}

void SpawnController::RemoveAllMoneyBags() {
  Log::Info("Remove all money bags");
  HideAll(PoolNames::kMoneyBag);
}

void SpawnController::GenerateCityObstacles(int obstaclesAmount) { Generate(obstaclesAmount, &Road::GenerateObstacle); }

void SpawnController::OnCoinPickedUp(Ref<Road> roadWithCoins) {
  // The tile joins at the back, so the new coin comes here only if no tile ahead takes it.
  Free(roadWithCoins);
  Generate(1, &Road::GenerateCoin);
}

void SpawnController::OnChestPickedUp(Ref<Road> roadWithChest) {
  Free(roadWithChest);
  // The replacement can only add to what is owed: chests owed from before wait for the next placement.
  const int owedBefore = std::exchange(_chestsNotGenerated, 0);
  GenerateChests(1);
  // With 2 owed, a replacement that is placed leaves 2, and one that is refused makes it 3.
  _chestsNotGenerated += owedBefore;
}

void SpawnController::OnBarrelPicked(Ref<Road> roadWithBarrel, bool pickedByPlayer) {
  Free(roadWithBarrel);
  if (!pickedByPlayer) return;
  _setup.uiManager->GeneratePickedByCarWaterDrop();
  MissionsController::instance->OnWaterBarrelPicked();
}

void SpawnController::OnMoneyBagPicked(Ref<Road> roadWithBag) {
  Free(roadWithBag);
  MissionsController::instance->OnMoneyBagPicked(roadWithBag);
}

int SpawnController::ShareOfFreeTiles(float share) const {
  // Rounds down: 7 free tiles at 0.5 give 3.
  return static_cast<int>(static_cast<float>(_emptyRoads.size()) * share);
}

void SpawnController::Free(Ref<Road> road) {
  if (road) _emptyRoads.push_back(road);
}

void SpawnController::GenerateChests(int amount) {
  // Returning here leaves the count of owed chests untouched, so it survives a time when no tile
  // is free.
  if (_emptyRoads.empty() || amount < 1) return;
  // Overwrites the count: 5 asked for and 3 placed leave 2 owed.
  _chestsNotGenerated = amount - PlaceOnFreeTiles(amount, &Road::GenerateChest);
}

void SpawnController::Generate(int amount, const Placement& place) {
  GenerateChests(_chestsNotGenerated);
  PlaceOnFreeTiles(amount, place);
}

int SpawnController::PlaceOnFreeTiles(int amount, const Placement& place) {
  int placed = 0;
  // Say the queue holds A, B and C, two items are wanted and B refuses: A is taken, B goes to the
  // back, C is taken and B remains. The size is read anew each turn, so an emptied queue ends the
  // loop.
  for (std::size_t refusals = 0; placed < amount && refusals < _emptyRoads.size();) {
    const Ref<Road> road = _emptyRoads.front();
    _emptyRoads.pop_front();
    if (place(*road)) {
      ++placed;
      refusals = 0;
    } else {
      _emptyRoads.push_back(road);
      ++refusals;
    }
  }
  return placed;
}
