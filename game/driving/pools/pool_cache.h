#pragma once

#include <map>
#include <string>
#include <vector>

/// The average size that a pool has needed.
struct PoolCache {
  PoolCache(std::string name, int size) : poolName(std::move(name)), poolSize(size) {}

  void UpdateSize(int newSizeValue);

  std::string poolName;
  int poolSize;
  int updatesCount = 1;
};

/// Pool sizes by level.
class PoolManagerCache {
 public:
  /// Null for an unknown level.
  std::vector<PoolCache>* GetPoolCache(const std::string& levelId);
  bool IsEmpty() const { return _poolsCache.empty(); }
  bool ContainsLevel(const std::string& levelId) const { return _poolsCache.contains(levelId); }
  void UpdateCache(const std::string& levelId, std::vector<PoolCache> poolCache);
  void DeleteCache(const std::string& levelId) { _poolsCache.erase(levelId); }

 private:
  std::map<std::string, std::vector<PoolCache>> _poolsCache;
};
