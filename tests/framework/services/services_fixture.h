#pragma once

#include <cstdlib>
#include <thread>

#include "framework/core/settings/lumo_settings.h"
#include "framework/services/localization/languages.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "tests/framework/framework_fixture.h"

/// The framework with default settings and no resources but those that the test ships.
class ServicesTest : public FrameworkTest {
 protected:
  using Language = Languages::Language;

  ServicesTest() {
    Resources::SetFolder(Platform::Folders::Data() + "/resources");
    Ship("ProjectSettings.json", "{}");
    Lumo::LumoSettings::Init();
    Resources::ReportMissing.Add(
        [this](std::string_view kind, std::string_view name) { missing.push_back(fmt::format("{} {}", kind, name)); });
  }

  static Lumo::LumoSettingsData& Settings() { return Lumo::LumoSettings::Settings(); }

  static void Ship(const std::string& path, std::string_view bytes) {
    Platform::Files::Write(Resources::Folder() + "/" + path, bytes);
  }

  /// The bytes of a sound file. Tests tell sounds apart by their lengths.
  static std::string Recording(float seconds) {
    const std::string file = Resources::Folder() + "/recording.ogg";
    EXPECT_EQ(std::system(fmt::format("sox -n -r 8000 '{}' synth {} sine 440 vol 0.5", file, seconds).c_str()), 0);
    return Platform::Files::Read(file).value_or("");
  }

  /// Like `RunUntil`, but frames keep to real time while a download is under way.
  template <class Condition>
  [[nodiscard]] static bool RunOnlineUntil(Condition condition, float timeoutSeconds = 60.f) {
    const auto paced = [&condition] {
      if (Platform::HttpRequest::ActiveCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
      return condition();
    };
    return RunUntil(paced, timeoutSeconds);
  }

  static void GoOffline() {
    Platform::Device().reachability = [] { return Platform::Reachability::NotReachable; };
  }

  static auto Mentions(const std::string& text) { return testing::Contains(testing::HasSubstr(text)); }

  /// What was reported missing, as "clip name" or "text key".
  std::vector<std::string> missing;
};
