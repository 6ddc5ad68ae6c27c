#include "framework/services/remote_config/remote_config.h"

#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/remote_config/config_service.h"
#include "platform/device.h"

namespace Lumo::RemoteConfig {
namespace {

/// Stands by where there is no cloud: done from the start, and knows no key.
class InvalidService final : public IService {
 public:
  std::string Identifier() const override { return "RemoteConfig update"; }
  bool IsDone() const override { return true; }
  std::string GetString(const std::string& key) const override { throw std::out_of_range(key); }
  int GetInt(const std::string& key) const override { throw std::out_of_range(key); }
  bool GetBool(const std::string& key) const override { throw std::out_of_range(key); }
  std::optional<Dictionary> GetDictionary(const std::string& key) const override { throw std::out_of_range(key); }
};

std::shared_ptr<IService> service;

template <class Value>
Value Ask(Value (IService::*getter)(const std::string&) const, const std::string& key, Value defaultValue,
          bool throwOnNotFound) {
  try {
    return (*GetService().*getter)(key);
  } catch (const std::exception&) {
    if (throwOnNotFound) throw;
    return defaultValue;
  }
}

}  // namespace

Routine IService::GetEnumerator() {
  while (!IsDone()) co_await NextFrame();
}

const std::shared_ptr<IService>& GetService() {
  if (!service && Platform::Device().IsMobile()) {
    Utils::Try("RemoteConfig", [] { service = std::make_shared<CloudServices::ConfigService>(); });
  }
  if (!service) service = std::make_shared<InvalidService>();
  return service;
}

bool IsUpdated() { return service && service->IsDone(); }

void Update(Action<> callback) {
  if (GetService()->IsDone()) {
    callback();
  } else {
    service->OnUpdated.Add(std::move(callback));
  }
}

void UpdateWhileSceneLoading() { SceneLoaderBase::AddLoadable(GetService()); }

std::string GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound) {
  return Ask(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
  return Ask(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
  return Ask(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

std::optional<Dictionary> GetDictionary(const std::string& key, std::optional<Dictionary> defaultValue,
                                        bool throwOnNotFound) {
  return Ask(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

}  // namespace Lumo::RemoteConfig
