/*
 * Keeps a running average of the size a pool has needed, and files such averages by level.
 */
#include "game/driving/pools/pool_cache.h"

#include <limits>

#include "platform/log.h"

void PoolCache::UpdateSize(int newSizeValue) {
  Log::Info("## updating cache for {} old value: {} new val: {} updates count: {}", poolName, poolSize, newSizeValue,
            updatesCount);
  // In 64 bits, so that a long history cannot overflow the sum; the average itself always fits.
  const long long sum = static_cast<long long>(updatesCount) * poolSize + newSizeValue;
  // With a size of 10 after 1 update, a new 15 gives 25 / 2 = 12, as the division drops the
  // fraction.
  poolSize = static_cast<int>(sum / (static_cast<long long>(updatesCount) + 1));
  if (updatesCount < std::numeric_limits<int>::max()) ++updatesCount;
  Log::Info("## new size: {} updates count:{}", poolSize, updatesCount);
}

std::vector<PoolCache>* PoolManagerCache::GetPoolCache(const std::string& levelId) {
  const auto found = _poolsCache.find(levelId);
  // The pointer leads into the map and holds until that level is deleted.
  return found == _poolsCache.end() ? nullptr : &found->second;
}

void PoolManagerCache::UpdateCache(const std::string& levelId, std::vector<PoolCache> poolCache) {
  _poolsCache[levelId] = std::move(poolCache);
}
