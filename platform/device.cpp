/*
 * Describes the machine through uname, SDL, the environment and the network interfaces, and holds
 * the one profile in force. Device starts with the defaults; OfThisMachine only builds a profile,
 * so the caller has to assign it. OpenLink goes through the linkOpener of the profile in force, so
 * replacing that field redirects what it opens. The sleep timeout is merely stored here.
 */
#include "platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/log.h"

namespace Platform {
namespace {

constexpr int defaultSleepSeconds = 60;
constexpr std::chrono::seconds reachabilityRefresh{1};

std::optional<int> sleepTimeout = defaultSleepSeconds;

/// The locale that messages are shown in, by the usual order of the variables.
std::string_view MessageLocale() {
  // A variable that is set but empty counts as unset: with LANGUAGE empty, LC_ALL is tried next.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

bool LeadsOffTheMachine(const ifaddrs& interface) {
  constexpr unsigned connected = IFF_UP | IFF_RUNNING;
  // Loopback is in the mask but not in the wanted value, so one comparison demands up and running
  // and rules out loopback.
  if (!interface.ifa_addr || (interface.ifa_flags & (connected | IFF_LOOPBACK)) != connected) return false;
  if (interface.ifa_addr->sa_family == AF_INET6) {
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
  }
  return interface.ifa_addr->sa_family == AF_INET;
}

Reachability LookAtNetworkInterfaces() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::NotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);

  auto best = Reachability::NotReachable;
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (!LeadsOffTheMachine(*interface)) continue;
    const std::string_view name = interface->ifa_name;
    const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
    // Relies on the order of the enum's values: a local network outranks a modem, whichever
    // interface is listed first.
    best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalNetwork);
  }
  return best;
}

Reachability MachineReachability() {
  static std::chrono::steady_clock::time_point nextLook;
  static Reachability seen;
  // nextLook starts at the clock's epoch, so the first call looks; later ones reuse the answer for
  // a second.
  if (const auto now = std::chrono::steady_clock::now(); now >= nextLook) {
    seen = LookAtNetworkInterfaces();
    nextLook = now + reachabilityRefresh;
  }
  return seen;
}

}  // namespace

std::string_view NameOf(RuntimePlatform platform) {
  // In the order of the enum, whose values index it: OSXEditor is 0, Android 6.
  constexpr std::string_view names[] = {"OSXEditor",   "OSXPlayer",    "WindowsEditor", "WindowsPlayer",
                                        "LinuxPlayer", "IPhonePlayer", "Android"};
  return names[static_cast<int>(platform)];
}

DeviceProfile DeviceProfile::OfThisMachine() {
  DeviceProfile profile;
  // If uname fails, the defaults "Phone" and "Linux" stay.
  if (utsname system; uname(&system) == 0) {
    profile.model = system.machine;
    profile.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  const LocaleLanguage locale = LanguageOfLocale(MessageLocale());
  profile.language = locale.language;
  profile.languageName = locale.name;
  profile.memoryMegabytes = SDL_GetSystemRAM();
#ifdef DRIVO_DEVELOPMENT
  profile.development = true;
#endif
  profile.reachability = MachineReachability;
  profile.linkOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
  return profile;
}

DeviceProfile& Device() {
  // Never freed: destructors of other statics may still ask.
  static auto* profile = new DeviceProfile;
  return *profile;
}

bool OpenLink(const std::string& url) {
  constexpr std::string_view schemes[] = {"https://", "http://", "market://", "mailto:"};
  // The prefixes are matched with their case. Letters are taken as unsigned, or the bytes of UTF-8
  // text above 127 could count as negative and be refused as control characters.
  const bool isLink = std::ranges::any_of(schemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
                      std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
  if (isLink && Device().linkOpener(url)) return true;
  Log::Warning("Cannot open the link \"{}\"", url);
  return false;
}

void SetSleepTimeout(std::optional<int> seconds) { sleepTimeout = seconds; }

std::optional<int> SleepTimeout() { return sleepTimeout; }

}  // namespace Platform
