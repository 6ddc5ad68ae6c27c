#include "platform/preferences.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"

namespace Platform::Preferences {
namespace {

using nlohmann::json;

struct Store {
  std::string path;
  json values = json::object();
  bool changed = false;
};

Store Load() {
  Store store = {.path = Folders::Data() + "/preferences.json"};
  const std::optional<std::string> text = Files::ReadStored(store.path);
  if (!text) return store;
  json values = Json::TryParse(*text);
  const auto isPlain = [](const json& value) { return value.is_primitive(); };
  if (values.is_object() && std::all_of(values.begin(), values.end(), isPlain)) {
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
  const bool fits = value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX;
  return fits ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const json& value = Get(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const json& value = Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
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
