/*
 * Serves text values from a map in memory and converts them to other types on each read. The map
 * changes only inside delayed answers, so the getters see new values once `DeliverAnswers` has run
 * them. Those answers capture `this`, so the object must outlive them. The integer settings are a
 * separate map that is not saved.
 */
#include "platform/services/remote_values.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"

namespace Platform {
namespace {

using nlohmann::json;

std::string StorePath() { return Folders::Data() + "/remote-values.json"; }

}  // namespace

void LocalRemoteValues::ApplyStored(Done done) {
  AnswerLater([this, done = std::move(done)] {
    bool applied = true;
    try {
      // Having no stored file counts as success and leaves the values alone. The assignment comes
      // after the conversion, so a failed one leaves them alone too.
      if (const auto stored = Files::ReadStored(StorePath())) _values = Json::Parse(*stored).get<decltype(_values)>();
    } catch (const json::exception&) {
      Files::SetAside(StorePath());
      applied = false;
    }
    done(applied);
  });
}

void LocalRemoteValues::FetchAndApply(Done done) {
  AnswerLater([this, done = std::move(done)] {
    const bool online = Device().IsOnline();
    // Unchanged values are not written again, but the fetch still succeeds.
    if (online && _values != published) {
      _values = published;
      Files::Save(StorePath(), json(_values).dump());
    }
    done(online);
  });
}

std::string LocalRemoteValues::GetString(const std::string& key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? "" : found->second;
}

bool LocalRemoteValues::GetBool(const std::string& key) const {
  const std::string text = GetString(key);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0" || text.empty()) return false;
  throw std::invalid_argument(key + " is not a boolean");
}

std::int64_t LocalRemoteValues::GetInteger(const std::string& key) const {
  const std::string text = GetString(key);
  if (text.empty()) return 0;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12abc" stops after 12 and throws, as does a number beyond 64
  // bits.
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument(key + " is not an integer");
  return value;
}

int LocalRemoteValues::GetSetting(const std::string& key, int fallback) const {
  const auto found = _settings.find(key);
  return found == _settings.end() ? fallback : found->second;
}

void LocalRemoteValues::OnSettingsUpdated(std::function<void()> listener) {
  _settingsListeners.push_back(std::move(listener));
}

void LocalRemoteValues::UpdateSettings(std::map<std::string, int> settings) {
  _settings = std::move(settings);
  // Iterates over a copy, so a listener may register another; that one is first called at the next
  // update.
  for (const auto& listener : std::vector(_settingsListeners)) listener();
}

}  // namespace Platform
