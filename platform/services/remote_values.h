#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/service.h"

namespace Platform {

/// Remote configuration: the cloud's values, and the engine's own remote settings.
class RemoteValues : public Service<RemoteValues, class LocalRemoteValues> {
 public:
  /// Called in a later frame, on the main thread.
  using Done = std::function<void(bool succeeded)>;

  /// Puts the values in force that an earlier fetch stored on the device.
  virtual void ApplyStored(Done done) = 0;
  /// Fetches fresh values, stores them and puts them in force. Fails when the device is offline.
  virtual void FetchAndApply(Done done) = 0;

  /// An unknown key reads as "", false and 0. A value that is not of the type throws `std::invalid_argument`.
  virtual std::string GetString(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
  virtual std::int64_t GetInteger(const std::string& key) const = 0;

  /// One of the engine's remote settings.
  virtual int GetSetting(const std::string& key, int fallback) const = 0;
  virtual void OnSettingsUpdated(std::function<void()> listener) = 0;
};

class LocalRemoteValues : public RemoteValues {
 public:
  void ApplyStored(Done done) override;
  void FetchAndApply(Done done) override;
  std::string GetString(const std::string& key) const override;
  bool GetBool(const std::string& key) const override;
  std::int64_t GetInteger(const std::string& key) const override;
  int GetSetting(const std::string& key, int fallback) const override;
  void OnSettingsUpdated(std::function<void()> listener) override;

  /// Replaces the engine's remote settings and tells their listeners.
  void UpdateSettings(std::map<std::string, int> settings);

  /// What a fetch finds.
  std::map<std::string, std::string> published;

 private:
  std::map<std::string, std::string> _values;
  std::map<std::string, int> _settings;
  std::vector<std::function<void()>> _settingsListeners;
};

}  // namespace Platform
