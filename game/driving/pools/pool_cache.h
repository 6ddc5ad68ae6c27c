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

/// Pool sizes by level, kept in a file from one run to the next.
class PoolManagerCache {
 public:
  /// More objects than any pool of the game needs: a file that asks for more is taken to be damaged.
  static constexpr int kLargestPool = 512;

  /// Empty when there is no file. One that cannot be understood is set aside.
  static PoolManagerCache Load(const std::string& path);
  /// Replaces the file in one step, in the background.
  void Save(const std::string& path) const;

  /// Null for an unknown level.
  std::vector<PoolCache>* GetPoolCache(const std::string& levelId);
  bool IsEmpty() const { return _poolsCache.empty(); }
  bool ContainsLevel(const std::string& levelId) const { return _poolsCache.contains(levelId); }
  void UpdateCache(const std::string& levelId, std::vector<PoolCache> poolCache);
  void DeleteCache(const std::string& levelId) { _poolsCache.erase(levelId); }

 private:
  std::map<std::string, std::vector<PoolCache>> _poolsCache;
};
