/*
 * Picks a pool at random, in proportion to its weight, by walking the running sum of the weights
 * up to a drawn number.
 */
#include "game/driving/pools/random_pools.h"

#include "game/driving/pools/pool_manager.h"

RandomPoolSettings::RandomPoolSettings(std::string poolName, int poolWeight)
    : name(std::move(poolName)), weight(poolWeight) {
  if (name.empty()) Log::Error("Pool name is empty. Please enter valid pool name.");
}

void RandomPools::AddPools(std::span<const RandomPoolSettings> settings) {
  for (const RandomPoolSettings& setting : settings) {
    // The lists grow together, so one index serves both. An unknown name still takes its place and
    // weight.
    _poolsList.push_back(PoolManager::GetPoolByName(setting.name));
    _weightsList.push_back(setting.weight);
    _weightsSum += setting.weight;
  }
}

Ref<Pool> RandomPools::GetRandomPool() const {
  if (_poolsList.empty()) {
    Log::Info("Random pools is not initialized.");
    return {};
  }
  const int drawn = Random::Range(1, _weightsSum + 1);
  int sum = 0;
  for (std::size_t index = 0; index < _poolsList.size(); ++index) {
    sum += _weightsList[index];
    // With weights 1 and 3, a draw of 1 takes the first pool and 2 to 4 the second.
    if (sum >= drawn) return _poolsList[index];
  }
  Log::Error("Random value({}) is out of weights sum range.", drawn);
  return _poolsList.front();
}
