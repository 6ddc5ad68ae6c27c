/*
 * Stands coins, chests, barrels and obstacles from the pools on a road tile. The first three go
 * through `PlaceItem`, which shifts them off the middle to a random side, while an obstacle takes
 * the middle itself. Each generator tests its refusals before it touches a pool, so a refused item
 * uses up no pooled object. The tile that the player's car is on takes nothing new.
 */
#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/roads/obstacle.h"
#include "game/driving/roads/road.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/fire/water_barrel.h"
#include "game/shell/coins/chest.h"
#include "game/shell/coins/coin.h"

namespace {

constexpr float kItemHeight = 0.2f;
constexpr float kItemSideOffset = 1.5f;
constexpr Direction kNorthSouth = Direction::N | Direction::S;
constexpr Direction kEastWest = Direction::E | Direction::W;

float RandomSide() { return Game::CoreExtensions::Prob50() ? -kItemSideOffset : kItemSideOffset; }

Ref<GameObject> TakeFromPool(std::string_view poolName, Vec3 position) {
  const Ref<Pool> pool = PoolManager::GetPoolByName(poolName);
  // Empty both for an unknown pool and for one with nothing to give, so callers have a single case
  // to test.
  return pool ? pool->GetPooledObject(position, true) : nullptr;
}

}  // namespace

Ref<GameObject> Road::PlaceItem(std::string_view poolName) {
  if (CarriesPlayer()) return {};
  Vec3 position = ItemCentre();
  // The shift goes across the lane: with the centre at x = 18, a north-south tile puts the item at
  // 16.5 or 19.5. A tile open on both axes is shifted on both.
  if (HasAny(allowedDirections, kNorthSouth)) position.x += RandomSide();
  if (HasAny(allowedDirections, kEastWest)) position.z += RandomSide();
  return TakeFromPool(poolName, position);
}

bool Road::GenerateCoin() {
  const Ref<GameObject> coin = PlaceItem(PoolNames::kCoins);
  if (!coin) return false;
  coin->Get<Coin>()->Road = this;
  return true;
}

bool Road::GenerateChest() {
  const Ref<GameObject> chest = PlaceItem(PoolNames::kChests);
  if (!chest) return false;
  chest->Get<Chest>()->roadReference = this;
  // An open east or west side decides, on a corner too; only a purely north-south tile gets the
  // quarter turn.
  const float yaw = HasAny(allowedDirections, kEastWest) ? 0.f : 90.f;
  chest->transform.SetEulerAngles(isPathable() ? Vec3(270.f, yaw, 0.f) : kZero);
  return true;
}

bool Road::GenerateBarrel() {
  const Ref<GameObject> barrel = isAllowedToStop ? PlaceItem(PoolNames::kWaterBarrel) : nullptr;
  if (!barrel) return false;
  barrel->Get<WaterBarrel>()->roadReference = this;
  return true;
}

bool Road::GenerateObstacle() {
  if (CarriesPlayer() || isCrossRoad()) return false;
  const auto firstOpen = std::ranges::find_if(kCompass, [this](Direction side) { return IsDirectionAllowed(side); });
  // A tile with no open side has no neighbour to ask and goes straight on to the pool.
  if (firstOpen != kCompass.end()) {
    const Ref<Road> neighbour = (*NavigationController::instance)[coordinates.GetCoordinatesWithShiftAtOne(*firstOpen)];
    if (neighbour && neighbour->isCrossRoad()) return false;
  }

  const Ref<GameObject> holder = TakeFromPool(PoolNames::kObstacle, ItemCentre());
  if (!holder) return false;
  // A pooled holder may still carry the quarter turn from an earlier tile, so it is cleared before
  // this tile's own turn is chosen.
  holder->transform.SetRotation(kNoRotation);
  holder->Get<Obstacle>()->Initialize();
  if (HasAny(allowedDirections, kEastWest)) holder->transform.SetEulerAngles({0.f, 90.f, 0.f});
  return true;
}

void Road::DestroyObstacle() {
  if (hasObstacle()) _setup.obstacleRef->gameObject.SetActive(false);
}

bool Road::CarriesPlayer() const {
  // The tiles are compared by `operator==`, not by address, and no current road counts as being
  // elsewhere.
  const Ref<Road> playersRoad = CarController::instance->currentRoad;
  return playersRoad && *playersRoad == *this;
}

Vec3 Road::ItemCentre() const { return Game::CoreExtensions::SetY(transform.Position(), kItemHeight); }
