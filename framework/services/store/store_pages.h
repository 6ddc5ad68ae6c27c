#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/localization/language.h"
#include "framework/services/store/application_info.h"

namespace Lumo {

/// Where the stores answer, without a slash at the end. Whoever publishes the game sets these.
struct StoreHosts {
  static StoreHosts& Get();

  std::string androidPages = "https://android-store.example";
  std::string iosLookup = "https://lookup.ios-store.example";
  std::string iosPages = "https://ios-store.example";
};

/// Cuts a description of more than 100 characters short.
std::string ShortenDescription(std::string_view description);

/// Reads an application's record from its store: Android's web page, or the JSON of the lookup service for iOS.
class ApplicationInfoLoader {
 public:
  static std::string GetAndroidAppInfoURL(std::string_view appId, Languages::Language language);
  static std::string GetiOSAppInfoURL(std::string_view appId, Languages::Language language);
  static std::string GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, Languages::Language language);
  /// A language code for Android, a country code for iOS.
  static std::string_view GetLanguageISO2(Languages::Language language, Platform::RuntimePlatform platform);

  /// Fills in what the page tells. None when it is no application's page.
  static std::optional<ApplicationInfo> ParseAndroidPage(std::string_view page, ApplicationInfo info);
  static std::optional<ApplicationInfo> ParseiOSPage(std::string_view page);

  ApplicationInfoLoader(Platform::RuntimePlatform platform, ApplicationInfo::Callback onLoaded)
      : _platform(platform), _onLoaded(std::move(onLoaded)) {}

  /// The answer comes in a later frame; the loader need not be kept for it.
  std::shared_ptr<Platform::HttpRequest> LoadAppInfo(std::string url) const;

  /// What is known beforehand.
  ApplicationInfo info;

 private:
  std::optional<ApplicationInfo> Read(const Platform::HttpRequest& request) const;

  Platform::RuntimePlatform _platform;
  ApplicationInfo::Callback _onLoaded;
};

/// Finds the first application on a developer's store page.
class AccountInfo {
 public:
  /// The application's identifier on Android, its numeric id on iOS; empty when none was found.
  using Callback = Action<const std::string&>;

  AccountInfo(Platform::RuntimePlatform platform, Callback result) : _platform(platform), _result(std::move(result)) {}

  /// The answer comes in a later frame; this object need not be kept for it.
  std::shared_ptr<Platform::HttpRequest> LoadMostImportantApp(std::string_view accountID) const;

 private:
  std::string Read(const Platform::HttpRequest& request) const;

  Platform::RuntimePlatform _platform;
  Callback _result;
};

}  // namespace Lumo
