/*
 * Fills the ad manager's last page card from the cache, or from the store when the cache is old or
 * unusable. The store path is a chain of callbacks: Init looks up the current application's
 * account, OnMostImportantAppLoaded receives the id of the application to promote, and
 * OnApplicationInfoLoaded builds the content, puts it in force and caches it. A failure in a
 * callback falls back to the cache, whatever its age; missing account details in Init leave the
 * default card.
 */
#include "framework/engagement/ads/last_page_ad.h"

#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/utility/utils.h"
#include "framework/engagement/ads/ads_manager.h"
#include "framework/services/json_fields.h"
#include "framework/services/localization/language.h"
#include "framework/services/store/store_pages.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/json.h"

namespace Lumo::ADS::LastPageAd {
namespace {

using Platform::LastPageAdContent;
using Platform::PercentEncode;

// This exact spelling is the key in the stored preferences, so changing it would lose the time
// already saved.
constexpr std::string_view kUpdateTimePref = "LastPageAdTaregetUpdaeTime";
constexpr int kRefreshDays = 2;
constexpr std::string_view kCampaignSource = "LumoTargetAd";
constexpr std::string_view kCampaignMedium = "lumo_lastpage";

// One table serves both writing and reading the cache, so the names cannot drift apart. A field
// left out here would be lost between runs.
constexpr std::pair<const char*, std::string LastPageAdContent::*> kCachedFields[] = {
    {"headline", &LastPageAdContent::headline},
    {"adText", &LastPageAdContent::adText},
    {"destinationURL", &LastPageAdContent::destinationURL},
    {"imageURL", &LastPageAdContent::imageURL},
    {"iconURL", &LastPageAdContent::iconURL},
};

bool IsAndroid() { return Utils::GetTargetPlatform() == Platform::RuntimePlatform::Android; }

std::string CachePath() { return Platform::Folders::Cache() + "/LastPageAdTargetInfo.json"; }

void SetContent(LastPageAdContent content) {
  // Init lets this exception reach its caller when it sets the default card; the other two calls
  // run inside Utils::Try.
  if (!AdsManager::Current()) throw std::logic_error("There is no ads manager");
  AdsManager::Current()->SetLastPageContent(std::move(content));
}

LastPageAdContent DefaultContent() {
  const StoreHosts& hosts = StoreHosts::Get();
  return {
      .headline = "Pombo Ridu Games",
      .adText = "Educational and entertaining games for Ridu",
      .destinationURL =
          IsAndroid() ? hosts.androidPages + "/store/apps/dev?id=lumo" : hosts.iosPages + "/us/developer/lumo",
      .imageURL = "https://lumo.example/promo/picture.png",
      .iconURL = "https://lumo.example/promo/icon.png",
  };
}

void Warn(std::string_view reason) {
  LumoDebugExtensions::Warning(LumoDebug::ADS, fmt::format("Last Page Ad init failed: {}", reason));
}

void FallBackToCache(std::string_view reason) {
  Warn(reason);
  TryInitFromCache();
}

std::string AndroidDestination(const ApplicationInfo& target) {
  // The referrer is a single query value, so its inner = and & are written as %3D and %26; a bare
  // & would end it after utm_source. The campaign is the running application's own id.
  return fmt::format("{}/store/apps/details?id={}&referrer=utm_source%3D{}%26utm_medium%3D{}%26utm_campaign%3D{}",
                     StoreHosts::Get().androidPages, PercentEncode(target.bundleId), kCampaignSource, kCampaignMedium,
                     Platform::Device().applicationId);
}

std::string IosDestination(const ApplicationInfo& target) {
  const std::string id = PercentEncode(target.trackId);
  // The tracked link needs the bundle id, so without one the plain store page is used.
  if (target.bundleId.empty()) return ConstSettings::GetMarketURL(id);
  const std::string ownId = ApplicationInfo::GetCurrent().value_or(ApplicationInfo()).trackId;
  return ConstSettings::GetUTMLink(id, kCampaignSource, kCampaignMedium, PercentEncode(ownId),
                                   PercentEncode(target.bundleId));
}

void OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& target) {
  if (!target) return FallBackToCache("Target Application Info not loaded");
  if (IsAndroid() && target->bundleId.empty()) return FallBackToCache("Target Application bundle ID is empty");
  if (!IsAndroid() && target->trackId.empty()) return FallBackToCache("Target Application iTunes ID is empty");

  const LastPageAdContent content{
      .headline = target->trackName,
      .adText = ShortenDescription(target->description),
      .destinationURL = IsAndroid() ? AndroidDestination(*target) : IosDestination(*target),
      .imageURL = target->ImageURL(),
      .iconURL = target->artworkUrl100,
  };
  // Stamped before the save. If the save fails and no usable cache exists, the next Init still
  // goes to the store, because TryInitFromCache returns false.
  Utils::SetCurrentTimeToPref(kUpdateTimePref);
  Utils::Try("Save Last Page Ad Content to cache", [&content] {
    // In force first, then on disk, so a failed write does not cost this session its card.
    SetContent(content);
    nlohmann::ordered_json record;
    for (const auto& [name, field] : kCachedFields) record[name] = content.*field;
    Platform::Files::WriteStored(CachePath(), JsonFields::Write(record));
  });
}

void OnMostImportantAppLoaded(const std::string& appId) {
  if (appId.empty()) return FallBackToCache("Target Application ID not found");
  const auto language = static_cast<Languages::Language>(Platform::Device().language);
  ApplicationInfoLoader loader(Utils::GetTargetPlatform(), &OnApplicationInfoLoaded);
  if (IsAndroid()) {
    loader.info.bundleId = appId;
    loader.LoadAppInfo(ApplicationInfoLoader::GetAndroidAppInfoURL(appId, language));
  } else {
    loader.info.trackId = appId;
    loader.LoadAppInfo(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(appId, language));
  }
}

}  // namespace

void Init() {
  const bool isOffline = Platform::Device().reachability() == Platform::Reachability::NotReachable;
  // The cache is tried only offline or within kRefreshDays: one day after a refresh it is used,
  // while after three days online it is passed over. If it cannot be used, the store path runs
  // even when offline.
  if ((isOffline || !Utils::HasTimePassed(kUpdateTimePref, kRefreshDays, true)) && TryInitFromCache()) return;

  SetContent(DefaultContent());
  const std::optional<ApplicationInfo> own = ApplicationInfo::GetCurrent();
  if (!own) return Warn("AppStore info of current Application not found");
  if (own->artistId.empty()) return Warn("Acount ID for current Application not found");
  AccountInfo(Utils::GetTargetPlatform(), &OnMostImportantAppLoaded).LoadMostImportantApp(own->artistId);
}

bool TryInitFromCache() {
  const std::optional<std::string> cached = Platform::Files::ReadStored(CachePath());
  if (!cached) return false;
  bool isUsed = false;
  Utils::Try("Read Last Page Ad Content from Cache", [&] {
    const auto record = Platform::Json::Parse(*cached);
    LastPageAdContent content;
    for (const auto& [name, field] : kCachedFields) content.*field = JsonFields::TextOf(record, name);
    // Leaves only the lambda, with isUsed still false: a card without a destination counts as no
    // cache.
    if (content.destinationURL.empty()) return;
    SetContent(std::move(content));
    LumoDebugExtensions::Log(LumoDebug::ADS, "Last Page Ad init from cache");
    // Set last, so a throw while parsing or in SetContent does not count as success.
    isUsed = true;
  });
  return isUsed;
}

}  // namespace Lumo::ADS::LastPageAd
