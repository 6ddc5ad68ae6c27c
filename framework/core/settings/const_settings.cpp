/*
 * Builds a version number, store links and icon paths from what the device and the store record
 * report. Control runs one way: GetApplicationMarketURL gets the alias, GetUTMLink passes it to
 * GetMarketURL, and campaign fields are added only when that gives a link. Failure travels as an
 * empty string or no value, and nothing is kept between calls.
 */
#include "framework/core/settings/const_settings.h"

#include <charconv>

#include "framework/core/settings/editor_bridge.h"
#include "framework/services/store/application_info.h"
#include "framework/services/text_utils.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log.h"

namespace Lumo::ConstSettings {
namespace {

using Platform::RuntimePlatform;

constexpr std::string_view kIosStore = "https://apps.store.example";
constexpr std::string_view kLinkDomain = "links.lumo.example";

/// Nothing for an empty value.
std::string Field(std::string_view lead, std::string_view value) {
  return value.empty() ? "" : fmt::format("{}{}", lead, value);
}

}  // namespace

std::uint32_t GetVersionNumber(std::string_view version_str) {
  std::string digits(version_str);
  std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
  std::uint32_t number = 0;
  // Text without digits and a number above 4294967295 both fail to parse and give 1, while "0.0"
  // parses and gives 0.
  return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc() ? number : 1;
}

std::uint32_t GetVersionNumber() { return GetVersionNumber(Platform::Device().applicationVersion); }

std::string GetApplicationAlias(RuntimePlatform platform) {
  const std::string bundle = EditorBridge::GetApplicationBundle(platform);
  if (platform != RuntimePlatform::IPhonePlayer) return bundle;
  const auto& record = ApplicationInfo::GetCurrent();
  // The record counts only when it belongs to this bundle; otherwise the alias is empty, and
  // GetMarketURL then logs an error and gives no link.
  return record && record->bundleId == bundle ? record->trackId : "";
}

std::string GetApplicationAlias() { return GetApplicationAlias(EditorBridge::GetTargetPlatform()); }

std::string GetMarketURL(std::string_view app_alias) {
  if (TextUtils::CountCharacters(app_alias) < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  switch (Platform::Device().platform) {
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer: return {};
    case RuntimePlatform::IPhonePlayer: return fmt::format("{}/us/app/id{}", kIosStore, app_alias);
    default: return fmt::format("market://details?id={}", app_alias);
  }
}

std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign, std::string_view bundleName) {
  const std::string market = GetMarketURL(app_alias);
  // An empty market link must stay empty, since adding fields would make it look usable to the
  // caller.
  if (market.empty() || utm_source.empty() || !Platform::Device().IsMobile()) return market;
  if (Platform::Device().platform == RuntimePlatform::Android) {
    // %3D and %26 are an escaped "=" and "&", which keep the whole campaign inside the single
    // referrer parameter. Source "a" and medium "b" give
    // "&referrer=utm_source%3Da%26utm_medium%3Db".
    return market + Field("&referrer=utm_source%3D", utm_source) + Field("%26utm_medium%3D", utm_medium) +
           Field("%26utm_campaign%3D", utm_campaign);
  }
  std::string link =
      fmt::format("https://app{0}.{1}/?link={2}/app/apple-store/id{0}", app_alias, kLinkDomain, kIosStore);
  if (!bundleName.empty()) link += Field("&ibi=", bundleName) + Field("&isi=", app_alias);
  return link + Field("&utm_source=", utm_source) + Field("&utm_medium=", utm_medium) +
         Field("&utm_campaign=", utm_campaign) + "&efr=1";
}

std::string GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  return GetUTMLink(alias, "OpenSelf", "lumo_referral", {}, alias);
}

std::optional<std::string> GetStorageIconPath(std::string_view alias) {
  if (alias.empty()) return std::nullopt;
  const std::string folder = Platform::Folders::Data() + "/LumoPromo";
  if (!Utils::Try("Create storage icon", [&] { Platform::Files::MakeFolder(folder); })) return std::nullopt;
  // Only the part of the alias before the first "/" names the file: "game/extra" gives "game.png".
  // Without a slash, find returns npos and the whole alias is used.
  return fmt::format("{}/{}.png", folder, alias.substr(0, alias.find('/')));
}

}  // namespace Lumo::ConstSettings
