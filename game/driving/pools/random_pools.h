#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/driving/pools/pool.h"

struct RandomPoolSettings {
  /// An empty name is an error.
  RandomPoolSettings(std::string poolName, int poolWeight);

  std::string name;
  int weight;
};

/// A weighted choice among pools.
class RandomPools {
 public:
  void AddPools(std::span<const RandomPoolSettings> settings);
  Ref<Pool> GetRandomPool() const;

 private:
  std::vector<Ref<Pool>> _poolsList;
  std::vector<int> _weightsList;
  int _weightsSum = 0;
};
