#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/events/safe_event.h"
#include "platform/device.h"

namespace Lumo {

/// The framework's version, and the links to the stores.
namespace ConstSettings {

inline constexpr std::string_view version = "7.9.5";

/// All the digits of the text as one number ("1.2.3" gives 123); 1 when they do not make one.
std::uint32_t GetVersionNumber(std::string_view version_str);
std::uint32_t GetVersionNumber();

/// What the store calls this application. On iOS it is empty until the store's record is known.
std::string GetApplicationAlias(Platform::RuntimePlatform platform);
std::string GetApplicationAlias();

/// Empty on a desktop, and with an error line for an empty alias.
std::string GetMarketURL(std::string_view app_alias);
std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign, std::string_view bundleName);
std::string GetApplicationMarketURL();

/// Where an application's icon is cached. Makes the folder.
std::optional<std::string> GetStorageIconPath(std::string_view alias);

}  // namespace ConstSettings

/// There is no version server: no update is ever found, and the event is never raised.
namespace CheckVersionModule {

inline SafeEvent<const std::string&> OnVersionChecked;
constexpr bool IsAvailableUpdateApp() { return false; }

}  // namespace CheckVersionModule
}  // namespace Lumo
