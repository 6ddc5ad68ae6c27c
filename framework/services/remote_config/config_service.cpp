#include "framework/services/remote_config/config_service.h"

#include <nlohmann/json.hpp>

#include "framework/core/deferred/next_frame_call.h"
#include "platform/json.h"
#include "platform/services/remote_values.h"

namespace Lumo::CloudServices {
namespace {

using Platform::RemoteValues;

RemoteConfig::Entry ToEntry(const std::string& key, const nlohmann::ordered_json& value) {
  if (value.is_null()) return {key};
  if (value.is_boolean()) return {key, value.get<bool>()};
  // A whole number beyond 64 bits with a sign is kept as the real that is nearest.
  if (const auto whole = Platform::Json::WholeNumber<std::int64_t>(value); whole && value.is_number_integer())
    return {key, *whole};
  if (value.is_number()) return {key, value.get<double>()};
  return {key, value.is_string() ? value.get<std::string>() : value.dump()};
}

}  // namespace

ConfigService::ConfigService() { RemoteValues::Get().ApplyStored(Action<bool>(this, &ConfigService::OnStoredApplied)); }

void ConfigService::OnStoredApplied(bool /*succeeded*/) {
  RemoteValues::Get().FetchAndApply(Action<bool>(this, &ConfigService::OnFetched));
}

void ConfigService::OnFetched(bool /*succeeded*/) {
  _isDone = true;
  if (OnUpdated.HasListeners()) NextFrameCall::Add(std::exchange(OnUpdated, {}));
}

std::string ConfigService::GetString(const std::string& key) const { return RemoteValues::Get().GetString(key); }

int ConfigService::GetInt(const std::string& key) const {
  const std::int64_t value = RemoteValues::Get().GetInteger(key);
  if (!std::in_range<int>(value)) throw std::overflow_error(key + " does not fit 32 bits");
  return static_cast<int>(value);
}

bool ConfigService::GetBool(const std::string& key) const { return RemoteValues::Get().GetBool(key); }

std::optional<RemoteConfig::Dictionary> ConfigService::GetDictionary(const std::string& key) const {
  const std::string text = GetString(key);
  if (text.empty()) return std::nullopt;
  const auto object = Platform::Json::Parse<nlohmann::ordered_json>(text);
  if (!object.is_object()) throw std::invalid_argument(key + " is no JSON object");
  RemoteConfig::Dictionary dictionary;
  for (const auto& member : object.items()) dictionary.push_back(ToEntry(member.key(), member.value()));
  return dictionary;
}

}  // namespace Lumo::CloudServices
