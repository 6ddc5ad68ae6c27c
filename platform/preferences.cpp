#include "platform/preferences.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"
#include "platform/log.h"

namespace Platform::Preferences {
namespace {

using nlohmann::json;

struct Store {
  std::string path;
  json values = json::object();
  bool changed = false;
  /// Whose values were not read as they were asked for, which is logged once for each.
  std::set<std::string, std::less<>> ignored;
};

/// Of a key or a text: far more than any value that the game stores, which are names, numbers and dates.
constexpr std::size_t kLongestText = 4096;
/// Of what is kept from a file that could not be saved back whole: the rest of the bound is for what the run adds.
constexpr std::size_t kMostBytesKept = Files::kStoredFileLimit / 2;
/// Of the keys whose values are dropped as lists or records, those named in the log one by one.
constexpr int kMostNamedKeys = 8;
/// As the store is saved: the braces and the last line's end, and with each entry its indent, the colon and space
/// after its key, and the comma and line's end after its value.
constexpr std::size_t kBytesAroundEntries = 3;
constexpr std::size_t kBytesAroundEntry = 6;

std::string Saved(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

/// Drops the lists and records, which the store never holds, and only them. An error line names each, up to a few.
void DropTheStructured(json& values, const std::string& path) {
  int dropped = 0;
  for (auto entry = values.begin(); entry != values.end();) {
    if (!entry->is_structured()) {
      ++entry;
      continue;
    }
    if (++dropped <= kMostNamedKeys) {
      Log::Error("{}: the value of {} is a list or a record, which the store never holds; it is dropped", path,
                 Saved(entry.key()));
    }
    entry = values.erase(entry);
  }
  if (dropped > kMostNamedKeys) {
    Log::Error("{}: {} more values are lists or records; they are dropped", path, dropped - kMostNamedKeys);
  }
}

/// Drops what only a stranger could have stored: over-long keys and texts, lists and records, and then, when what is
/// left could not be saved whole, the largest entries until it can be with room to spare, so that the next save is
/// never larger than what is read. Whatever the game saved is read whole. One error line names the file and the count
/// of those dropped for their size.
void DropTheOutsized(json& values, const std::string& path) {
  std::size_t dropped = 0;
  for (auto entry = values.begin(); entry != values.end();) {
    const bool isLong = entry.key().size() > kLongestText ||
                        (entry->is_string() && entry->get_ref<const std::string&>().size() > kLongestText);
    entry = isLong ? (++dropped, values.erase(entry)) : std::next(entry);
  }
  DropTheStructured(values, path);
  std::vector<std::pair<std::size_t, std::string>> sizes;
  std::size_t saved = kBytesAroundEntries;
  for (const auto& [key, value] : values.items()) {
    saved += sizes.emplace_back(Saved(key).size() + Saved(value).size() + kBytesAroundEntry, key).first;
  }
  std::ranges::sort(sizes, std::greater());
  const bool cannotBeSaved = saved > Files::kStoredFileLimit;
  for (auto largest = sizes.begin(); cannotBeSaved && saved > kMostBytesKept; ++largest) {
    saved -= largest->first;
    values.erase(largest->second);
    ++dropped;
  }
  if (dropped > 0)
    Log::Error("{} holds values of a size that the game never stores, {} of them; they are dropped", path, dropped);
}

Store Load() {
  Store store = {.path = Folders::Data() + "/preferences.json"};
  const std::optional<std::string> text = Files::ReadStored(store.path);
  if (!text) return store;
  json values = Json::TryParse(*text);
  if (values.is_object()) {
    DropTheOutsized(values, store.path);
    store.values = std::move(values);
  } else {
    Files::SetAside(store.path);
  }
  return store;
}

// Never freed: destructors of other statics may still read and write.
std::optional<Store>& Slot() {
  static auto* slot = new std::optional<Store>;
  return *slot;
}

Store& TheStore() {
  if (!Slot()) Slot() = Load();
  return *Slot();
}

/// JSON's null when there is no such key.
const json& Get(std::string_view key) {
  static const json none;
  const auto found = TheStore().values.find(key);
  return found == TheStore().values.end() ? none : *found;
}

/// Says, once for the key, that its value is not what is read, and gives the fallback. A missing value is no error.
template <class T>
T Ignore(std::string_view key, const json& value, std::string_view wanted, T fallback) {
  Store& store = TheStore();
  if (value.is_null() || !store.ignored.emplace(key).second) return fallback;
  const std::string found = value.is_string() ? "a text" : Saved(value);
  Log::Error("{}: the value of {} is {}, where {} is read; it is ignored", store.path, Saved(key), found, wanted);
  return fallback;
}

void Set(std::string_view key, json value) {
  json& held = TheStore().values[std::string(key)];
  // JSON holds 1 and 1.0 equal, but here the type counts.
  if (held == value && held.is_number_float() == value.is_number_float()) return;
  held = std::move(value);
  TheStore().changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const json& value = Get(key);
  if (const std::optional<int> whole = Json::WholeNumber<int>(value)) return *whole;
  return Ignore(key, value, "a whole number of 32 bits", fallback);
}

int GetCount(std::string_view key, int fallback) {
  const json& value = Get(key);
  if (value.is_number_unsigned()) {
    return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT_MAX));
  }
  if (value.is_number_integer()) {
    return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), INT_MIN, INT_MAX));
  }
  const bool isWhole = value.is_number_float() && std::isfinite(value.get<double>()) &&
                       value.get<double>() == std::trunc(value.get<double>());
  if (isWhole) return static_cast<int>(std::clamp<double>(value.get<double>(), INT_MIN, INT_MAX));
  return Ignore(key, value, "a whole number", fallback);
}

float GetFloat(std::string_view key, float fallback) {
  const json& value = Get(key);
  if (!value.is_number()) return Ignore(key, value, "a number", fallback);
  return static_cast<float>(std::clamp(value.get<double>(), -double{FLT_MAX}, double{FLT_MAX}));
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const json& value = Get(key);
  return value.is_string() ? value.get<std::string>() : Ignore(key, value, "a text", std::string(fallback));
}

bool HasKey(std::string_view key) { return !Get(key).is_null(); }

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void DeleteAll() {
  TheStore().values = json::object();
  TheStore().changed = true;
}

void Save() {
  Store& store = TheStore();
  if (!std::exchange(store.changed, false)) return;
  Files::Save(store.path, store.values.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

void Reload() { Slot().reset(); }

}  // namespace Platform::Preferences
