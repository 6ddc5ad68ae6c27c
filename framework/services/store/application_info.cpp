#include "framework/services/store/application_info.h"

#include "engine/scene/resources.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/utility/utils.h"
#include "framework/services/json_fields.h"
#include "framework/services/store/store_pages.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"

namespace Lumo {
namespace {

using Platform::RuntimePlatform;

constexpr int kRefreshDays = 2;

std::optional<ApplicationInfo> current;
/// The refresh that is running, and who waits for it.
std::shared_ptr<Platform::HttpRequest> refresh;
SafeEvent<const std::optional<ApplicationInfo>&> onRefreshed;

std::string CachePath() { return fmt::format("{}/{}.json", Platform::Folders::Cache(), ApplicationInfo::fileName); }

void OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info) {
  refresh.reset();
  onRefreshed.InvokeAndClear(info);
  if (!info) return;
  current = info;
  Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
  Utils::Try("Save Curren Application info to cache",
             [&] { Platform::Files::WriteStored(CachePath(), info->ToJson()); });
}

}  // namespace

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
  if (current) return current;
  if (const auto cached = Platform::Files::ReadStored(CachePath())) {
    Utils::Try("Read AppStore Info from Cache", [&] { current = FromJson(*cached); });
  }
  return current ? current : GetCurrentFromResources(Utils::GetTargetPlatform());
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(RuntimePlatform platform) {
  if (platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer) return std::nullopt;
  const std::string_view prefix = platform == RuntimePlatform::Android ? "Android" : "iOS";
  const std::string json = Resources::Read(fmt::format("{}{}", prefix, fileName)).value_or("");
  if (json.empty() || !Utils::Try("Read AppStore Info from Resources", [&] { current = FromJson(json); })) {
    return std::nullopt;
  }
  return current;
}

std::shared_ptr<Platform::HttpRequest> ApplicationInfo::UpdateCurrent(Callback callback, bool force) {
  if (!force && !refresh && !Utils::HasTimePassed(updateTimeStampPref, kRefreshDays, true)) {
    callback(GetCurrent());
    return nullptr;
  }
  onRefreshed.Add(std::move(callback));
  if (refresh) return refresh;

  const RuntimePlatform platform = Utils::GetTargetPlatform();
  const std::string id = Utils::GetApplicationBundle(platform);
  const auto address = platform == RuntimePlatform::Android ? &ApplicationInfoLoader::GetAndroidAppInfoURL
                                                            : &ApplicationInfoLoader::GetiOSAppInfoURL;
  ApplicationInfoLoader loader(platform, &OnCurrentInfoUpdated);
  loader.info.bundleId = id;
  return refresh = loader.LoadAppInfo(address(id, Languages::Language::English));
}

ApplicationInfo ApplicationInfo::FromJson(std::string_view json) { return FromRecord(Platform::Json::Parse(json)); }

ApplicationInfo ApplicationInfo::FromRecord(const nlohmann::json& record) {
  using JsonFields::TextOf;
  if (!record.is_object()) throw std::invalid_argument("A store record is a JSON object");
  return {
      .artworkUrl100 = TextOf(record, "artworkUrl100"),
      .ipadScreenshotUrls = record.value("ipadScreenshotUrls", std::vector<std::string>()),
      .trackName = TextOf(record, "trackName"),
      .description = TextOf(record, "description"),
      .trackId = TextOf(record, "trackId"),
      .artistId = TextOf(record, "artistId"),
      .version = TextOf(record, "version"),
      .bundleId = TextOf(record, "bundleId"),
      .updateDisabled = record.value("updateDisabled", false),
  };
}

std::string ApplicationInfo::ToJson() const {
  return JsonFields::Write({
      {"artworkUrl100", artworkUrl100},
      {"ipadScreenshotUrls", ipadScreenshotUrls},
      {"trackName", trackName},
      {"description", description},
      {"trackId", trackId},
      {"artistId", artistId},
      {"version", version},
      {"bundleId", bundleId},
      {"updateDisabled", updateDisabled},
  });
}

}  // namespace Lumo
