#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/event.h"
#include "framework/core/scenes/loadables/loadable.h"

/// Values that can be changed from afar. Where there is no service to ask, every getter gives its default.
namespace Lumo::RemoteConfig {

/// A member of a JSON object. A list or an object inside it is kept as its JSON text.
struct Entry {
  bool operator==(const Entry&) const = default;

  std::string key;
  std::variant<std::monostate, bool, std::int64_t, double, std::string> value;
};
using Dictionary = std::vector<Entry>;

/// It is done once the values are as fresh as they will get. The getters throw when they have no answer.
class IService : public ILoadable {
 public:
  virtual std::string GetString(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
  /// None for an empty value.
  virtual std::optional<Dictionary> GetDictionary(const std::string& key) const = 0;

  float Progress() const override { return IsDone() ? 1.f : 0.f; }
  std::string GetProgressBytesString() const override { return {}; }
  Routine GetEnumerator() override;
  void Dispose() override {}

  /// Raised once, in the frame after the service has become done.
  Event<> OnUpdated;
};

/// Made on first use.
const std::shared_ptr<IService>& GetService();
bool IsUpdated();
/// Calls back once the service is done: at once when it is already.
void Update(Action<> callback);
/// Makes the next scene change wait for the service.
void UpdateWhileSceneLoading();

std::string GetString(const std::string& key, std::string defaultValue = {}, bool throwOnNotFound = false);
int GetInt(const std::string& key, int defaultValue = 0, bool throwOnNotFound = false);
bool GetBool(const std::string& key, bool defaultValue = false, bool throwOnNotFound = false);
std::optional<Dictionary> GetDictionary(const std::string& key, std::optional<Dictionary> defaultValue = {},
                                        bool throwOnNotFound = false);

}  // namespace Lumo::RemoteConfig
