#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/driving/pools/pool.h"
#include "game/driving/pools/pool_cache.h"

/// The names of the pools that the game asks for.
namespace PoolNames {
inline constexpr char kCoins[] = "Coins";
inline constexpr char kChests[] = "Chests";
inline constexpr char kObstacle[] = "Obstacle";
inline constexpr char kWaterBarrel[] = "WaterBarrel";
inline constexpr char kMoneyBag[] = "MoneyBag";
inline constexpr char kMoneyBagUI[] = "MoneyBagUI";
inline constexpr char kWaterDropUI[] = "WaterDropUI";
inline constexpr char kCoinsUI[] = "CoinsUI";
inline constexpr char kCoinPickUpParticle[] = "CoinPickUpParticle";
inline constexpr char kDestroyParticle[] = "DestroyParticle";
inline constexpr char kUfoStealStuff[] = "UFOStealStuff";
inline constexpr char kFireMissionCharacter[] = "FireMissionCharacter";
inline constexpr char kFireParticle[] = "FireParticle";
inline constexpr char kSphere[] = "Sphere";
inline constexpr char kTurnPath[] = "TurnPath";
}  // namespace PoolNames

/// Fills a scene's named pools when it wakes, or at the first look-up if that comes earlier.
class PoolManager final : public Component {
 public:
  struct Setup {
    std::vector<Pool::Setup> pools;
    /// Made as "[PooledObjects]" when there is none.
    Ref<GameObject> objectsContainer;
  };
  PoolManager() = default;
  explicit PoolManager(Setup setup);

  static inline Ref<PoolManager> instance;

  /// Where a size cache by level would be kept. The game keeps none: sizes are set in the scene.
  static constexpr std::string_view CACHE_FILE_NAME = "PoolManagerCache";

  /// For the scene's builders, before the manager wakes. A name that is taken is an error, and the first pool stays.
  void AddPool(Pool::Setup pool);

  /// Empty when no pool has that name.
  static Ref<Pool> GetPoolByName(std::string_view poolName);
  /// One more inactive clone.
  static GameObject& AddObjectToPool(Pool& pool);
  static Transform& ObjectsContainerTransform() { return instance->_objectsContainer->transform; }
  /// Brings every pool back to its set size.
  void ReloadPools();

 private:
  void Awake() override;

  static void InitSingletone();
  void Init();
  void InitializePool(Pool& pool);
  Ref<Pool> Find(std::string_view poolName) const;

  /// Numbers the clones through the whole run.
  static inline int _instId = 0;

  std::vector<std::unique_ptr<Pool>> _pools;
  Ref<GameObject> _objectsContainer;
  bool _isInited = false;
  // A size cache by level, which nothing fills or reads.
  bool _useCache = false;
  PoolManagerCache _cache;
  std::string _currentCacheId;
};
