#include "game/driving/pools/pool_cache.h"

#include "platform/log.h"

void PoolCache::UpdateSize(int newSizeValue) {
  Log::Info("## updating cache for {} old value: {} new val: {} updates count: {}", poolName, poolSize, newSizeValue,
            updatesCount);
  poolSize = (updatesCount * poolSize + newSizeValue) / (updatesCount + 1);
  ++updatesCount;
  Log::Info("## new size: {} updates count:{}", poolSize, updatesCount);
}

std::vector<PoolCache>* PoolManagerCache::GetPoolCache(const std::string& levelId) {
  const auto found = _poolsCache.find(levelId);
  return found == _poolsCache.end() ? nullptr : &found->second;
}

void PoolManagerCache::UpdateCache(const std::string& levelId, std::vector<PoolCache> poolCache) {
  _poolsCache[levelId] = std::move(poolCache);
}
