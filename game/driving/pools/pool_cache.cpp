#include "game/driving/pools/pool_cache.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr char kLevelsKey[] = "poolsCache";
constexpr char kNameKey[] = "poolName";
constexpr char kSizeKey[] = "poolSize";
constexpr char kUpdatesKey[] = "updatesCount";

bool IsWholeNumberIn(const nlohmann::json& value, long long least, long long most) {
  return value.is_number_integer() && value.get<long long>() >= least && value.get<long long>() <= most;
}

/// None for anything but a record that the cache itself could have written.
std::optional<PoolCache> ReadRecord(const nlohmann::json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto name = record.find(kNameKey);
  const auto size = record.find(kSizeKey);
  const auto updates = record.find(kUpdatesKey);
  if (name == record.end() || !name->is_string() || name->get_ref<const std::string&>().empty() ||
      size == record.end() || !IsWholeNumberIn(*size, 0, PoolManagerCache::kLargestPool) || updates == record.end() ||
      !IsWholeNumberIn(*updates, 1, std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  PoolCache cache(name->get<std::string>(), size->get<int>());
  cache.updatesCount = updates->get<int>();
  return cache;
}

using Levels = std::map<std::string, std::vector<PoolCache>>;

/// None unless the whole file is what the cache itself could have written.
std::optional<Levels> ReadLevels(const nlohmann::json& file) {
  const auto levels = file.is_object() ? file.find(kLevelsKey) : file.end();
  if (levels == file.end() || !levels->is_object()) return std::nullopt;
  Levels read;
  for (const auto& [levelId, records] : levels->items()) {
    if (!records.is_array()) return std::nullopt;
    std::vector<PoolCache>& sizes = read[levelId];
    for (const nlohmann::json& record : records) {
      std::optional<PoolCache> size = ReadRecord(record);
      if (!size) return std::nullopt;
      sizes.push_back(std::move(*size));
    }
  }
  return read;
}

}  // namespace

void PoolCache::UpdateSize(int newSizeValue) {
  Log::Info("## updating cache for {} old value: {} new val: {} updates count: {}", poolName, poolSize, newSizeValue,
            updatesCount);
  // In 64 bits, so that a long history cannot overflow the sum; the average itself always fits.
  const long long sum = static_cast<long long>(updatesCount) * poolSize + newSizeValue;
  poolSize = static_cast<int>(sum / (static_cast<long long>(updatesCount) + 1));
  if (updatesCount < std::numeric_limits<int>::max()) ++updatesCount;
  Log::Info("## new size: {} updates count:{}", poolSize, updatesCount);
}

PoolManagerCache PoolManagerCache::Load(const std::string& path) {
  PoolManagerCache cache;
  const std::optional<std::string> text = Platform::Files::Read(path);
  if (!text) return cache;
  if (std::optional<Levels> levels = ReadLevels(nlohmann::json::parse(*text, nullptr, false))) {
    cache._poolsCache = std::move(*levels);
  } else {
    Platform::Files::SetAside(path);
  }
  return cache;
}

void PoolManagerCache::Save(const std::string& path) const {
  nlohmann::json levels = nlohmann::json::object();
  for (const auto& [levelId, sizes] : _poolsCache) {
    nlohmann::json& records = levels[levelId] = nlohmann::json::array();
    for (const PoolCache& size : sizes) {
      records.push_back({{kNameKey, size.poolName}, {kSizeKey, size.poolSize}, {kUpdatesKey, size.updatesCount}});
    }
  }
  Platform::Files::Save(path, nlohmann::json{{kLevelsKey, std::move(levels)}}.dump());
}

std::vector<PoolCache>* PoolManagerCache::GetPoolCache(const std::string& levelId) {
  const auto found = _poolsCache.find(levelId);
  return found == _poolsCache.end() ? nullptr : &found->second;
}

void PoolManagerCache::UpdateCache(const std::string& levelId, std::vector<PoolCache> poolCache) {
  _poolsCache[levelId] = std::move(poolCache);
}
