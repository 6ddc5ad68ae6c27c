#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/action.h"
#include "platform/device.h"

namespace Platform {
class HttpRequest;
}

namespace Lumo {

/// What a store says about an application. The fields have the names of its JSON form.
struct ApplicationInfo {
  /// None after a failure.
  using Callback = Action<const std::optional<ApplicationInfo>&>;

  static constexpr std::string_view fileName = "AppStoreInfo";
  static constexpr std::string_view androidAccountIdPrefix = "store/apps/dev";
  static constexpr std::string_view updateTimeStampPref = "AppStoreInfoUpdateTime";

  /// This application's record: the one in memory, else the cached one, else the one that it shipped with.
  static std::optional<ApplicationInfo> GetCurrent();
  static std::optional<ApplicationInfo> GetCurrentFromResources(Platform::RuntimePlatform platform);
  /// Asks the store, unless that was done in the last two days. Null when the callback was answered at once.
  static std::shared_ptr<Platform::HttpRequest> UpdateCurrent(Callback callback, bool force);

  /// Both throw for anything that is no such record.
  static ApplicationInfo FromJson(std::string_view json);
  static ApplicationInfo FromRecord(const nlohmann::json& record);
  std::string ToJson() const;

  const std::string& Name() const { return trackName; }
  const std::string& IconURL() const { return artworkUrl100; }
  const std::string& AccountId() const { return artistId; }
  std::string ImageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
  void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

  bool operator==(const ApplicationInfo&) const = default;

  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  /// The numeric id in the iOS store.
  std::string trackId;
  /// The developer's account.
  std::string artistId;
  std::string version;
  std::string bundleId;
  bool updateDisabled = false;
};

}  // namespace Lumo
