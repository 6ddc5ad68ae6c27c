#pragma once

#include "framework/services/remote_config/remote_config.h"

namespace Lumo::CloudServices {

/// The cloud's remote values: first those stored on the device, then fresh ones. It is done once the fetch has been
/// tried, whatever came of it. The platform answers on the main thread, so no listener can slip between the two.
class ConfigService final : public RemoteConfig::IService, public Object {
 public:
  ConfigService();

  std::string Identifier() const override { return "Remote Config update"; }
  bool IsDone() const override { return _isDone; }

  std::string GetString(const std::string& key) const override;
  int GetInt(const std::string& key) const override;
  bool GetBool(const std::string& key) const override;
  std::optional<RemoteConfig::Dictionary> GetDictionary(const std::string& key) const override;

 private:
  void OnStoredApplied(bool succeeded);
  void OnFetched(bool succeeded);

  bool _isDone = false;
};

}  // namespace Lumo::CloudServices
