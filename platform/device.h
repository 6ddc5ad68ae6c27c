#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system_language.h"

namespace Platform {

enum class RuntimePlatform {
  OSXEditor,
  OSXPlayer,
  WindowsEditor,
  WindowsPlayer,
  LinuxPlayer,
  IPhonePlayer,
  Android,
};

/// The member's name.
std::string_view NameOf(RuntimePlatform platform);

enum class Reachability { NotReachable = 0, CarrierData = 1, LocalNetwork = 2 };

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The orientations that the screen may turn to by itself.
struct AutoRotation {
  bool landscapeLeft = true;
  bool landscapeRight = true;
  bool portrait = false;
  bool portraitUpsideDown = false;
};

/// How far notches and rounded corners reach into the screen, in pixels.
struct SafeInsets {
  float left = 0.f;
  float bottom = 0.f;
  float right = 0.f;
  float top = 0.f;
};

/// The machine, presented as a phone. The defaults are a plain English one that is online.
struct DeviceProfile {
  /// This machine's own language, memory, network and browser.
  static DeviceProfile OfThisMachine();

  bool IsMobile() const { return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer; }
  bool IsOnline() const { return reachability() != Reachability::NotReachable; }

  RuntimePlatform platform = RuntimePlatform::Android;
  std::string model = "Phone";
  std::string operatingSystem = "Linux";
  SystemLanguage language = SystemLanguage::English;
  /// The language's name in English ("Hindi"), also when `language` is `Unknown`; empty when nothing is known of it.
  std::string languageName = "English";
  int memoryMegabytes = 4096;
  SafeInsets safeInsets;
  Orientation orientation = Orientation::LandscapeLeft;
  AutoRotation autoRotation;
  /// Whether developer keys and logs are on.
  bool development = false;

  std::string applicationName = "Drivo";
  std::string applicationId = "com.lumo.drivo";
  std::string applicationVersion = "1.0.0";

  /// Cheap enough to ask every frame.
  std::function<Reachability()> reachability = [] { return Reachability::LocalNetwork; };
  /// Hands a link to the browser or the store and says whether that worked. Call `OpenLink`, which checks it first.
  std::function<bool(const std::string& url)> linkOpener = [](const std::string&) { return true; };
};

/// The profile in force: the defaults until the application installs its own. Tests assign to it or to its fields.
DeviceProfile& Device();

/// Opens an http, https, market or mailto link, never through a shell. Anything else is refused with a warning.
bool OpenLink(const std::string& url);

/// After how many seconds without a touch the screen may dim; none keeps it on.
void SetSleepTimeout(std::optional<int> seconds);
std::optional<int> SleepTimeout();

}  // namespace Platform
