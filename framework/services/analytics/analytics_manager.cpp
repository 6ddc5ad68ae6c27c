/*
 * Takes analytics events from the game, checks them and raises OnLogEvent for the backends. The
 * Log and LogEvent overloads all end in the Log that takes a name and a list of fields, where the
 * name's length and the platform are checked. Once WatchScreens has subscribed, changes of the
 * active scene feed the same path as LogScreen events. Messages such as "level:3" become typed
 * fields on the way in.
 */
#include "framework/services/analytics/analytics_manager.h"

#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/text_utils.h"

namespace Lumo {

std::span<const EnumName<AnalyticsEvents>> EnumNames(AnalyticsEvents) {
  using enum AnalyticsEvents;
  // Static storage is needed because the returned span merely points at the table.
  static constexpr EnumName<AnalyticsEvents> names[] = {
      {StartApplication, "StartApplication"},
      {CloseApplication, "CloseApplication"},
      {LogScreen, "LogScreen"},
      {Promo, "Promo"},
      {VersionApplication, "VersionApplication"},
      {Custom, "Custom"},
      {LevelComplete, "LevelComplete"},
      {DownloadFromServer, "DownloadFromServer"},
      {Notification, "Notification"},
  };
  return names;
}

std::string ToText(const AnalyticsValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
          return {};
        } else if constexpr (std::same_as<T, bool>) {
          // A bool needs its own branch, as fmt would write "true" and "false" in lower case.
          return held ? "True" : "False";
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

namespace AnalyticsManager {
namespace {

void OnActiveSceneChanged(const std::string& /*previous*/, const std::string& next) {
  if (next == SceneLoaderBase::none_scene) return;
  // With game_mode 2 a scene "Menu" is reported as "Menu_2"; with 0 it stays "Menu".
  std::string name = game_mode > 0 ? fmt::format("{}_{}", next, game_mode) : next;
  // Listeners get the name by reference, so this has to come before the test for an empty name
  // below.
  LumoDebugExtensions::Try(LumoDebug::Analytics, "OnScreenViewLog",
                           [&] { OnScreenViewLog(name, SceneManager::Active()); });
  if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

/// Only digits, with at most one point, make a number.
AnalyticsValue Typed(std::string_view text) {
  // "3" becomes an int and "12.5" a float, while "-3" stays text because of its sign. Digits that
  // the parser rejects fall through to text as well.
  if (text.find_first_not_of("0123456789.") == text.npos) {
    if (text.find('.') == text.npos) {
      if (const auto integer = TextUtils::ParseInt(text)) return *integer;
    } else if (const auto real = TextUtils::ParseFloat(text)) {
      return *real;
    }
  }
  return std::string(text);
}

}  // namespace

void WatchScreens() {
  static bool isWatching = false;
  // The exchange sets the flag and returns its old value, so the first call alone subscribes and a
  // scene change is logged once.
  if (!std::exchange(isWatching, true)) SceneManager::OnActiveSceneChanged.Add(&OnActiveSceneChanged);
}

void Log(std::string_view event_name, const AnalyticsFields& fields) {
  WatchScreens();
  // The limit counts characters, not bytes: 40 pass and 41 are refused, however many bytes they
  // take.
  if (event_name.empty() || TextUtils::CountCharacters(event_name) > event_name_limit) {
    LumoDebugExtensions::Error(
        LumoDebug::Analytics,
        fmt::format("Invalid parameter name: Param names can be 1..{} characters long!", event_name_limit));
    return;
  }
  if (Platform::Device().IsMobile())
    LumoDebugExtensions::Try(LumoDebug::Analytics, "Log Event", [&] { OnLogEvent(event_name, fields); });
}

void Log(std::string_view event_name, std::string_view value) {
  // An empty value gives an event with no fields, instead of one with an empty "message".
  // LogStartApplication relies on this.
  if (value.empty()) return Log(event_name, AnalyticsFields());
  Log(event_name, default_field_name, std::string(value));
}

void Log(std::string_view event_name, std::string_view field_name, AnalyticsValue value) {
  Log(event_name, AnalyticsFields{{std::string(field_name), std::move(value)}});
}

void LogEvent(std::string_view event_name, std::string_view message) {
  Log(event_name, ConvertStringToFieldss(message));
}

void LogStartApplication() { Log(AnalyticsEvents::StartApplication, ""); }

// "level:3;score:12.5;name:bob" gives an int 3, a float 12.5 and the text "bob". A bare piece is
// not typed, so "5" on its own is the text "5" under "message".
AnalyticsFields ConvertStringToFieldss(std::string_view message) {
  AnalyticsFields fields;
  for (const std::string_view piece : TextUtils::Split(message, field_separator)) {
    const std::vector<std::string_view> parts = TextUtils::Split(piece, value_separator);
    if (parts.empty()) continue;
    const bool isBare = parts.size() == 1;
    const std::string key(isBare ? default_field_name : parts[0]);
    // Bare pieces share the key "message", so of "a;b" only "a" is kept.
    if (std::ranges::count(fields, key, &AnalyticsField::key) > 0) continue;
    fields.push_back({key, isBare ? AnalyticsValue(std::string(parts[0])) : Typed(TextUtils::Trim(parts[1]))});
  }
  return fields;
}

// Types are not written out: the text "5" under a key comes back from ConvertStringToFieldss as an
// int.
std::string ConvertFieldsToString(const AnalyticsFields& fields) {
  std::string text;
  for (const auto& [key, value] : fields) {
    if (!text.empty()) text += field_separator;
    text += key + value_separator + ToText(value);
  }
  return text;
}

bool validateParam(std::string_view param) {
  // Looks for a space, a colon or a point: "level_1" passes and "level.1" is refused.
  if (param.find_first_of(" :.") == param.npos) return true;
  LumoDebugExtensions::Error(
      LumoDebug::Analytics,
      fmt::format("Invalid parameter name: Param names may only contain alphanumeric characters and "
                  "underscores '_', and must start with an alphabetic character.\nName: {}",
                  param));
  return false;
}

}  // namespace AnalyticsManager
}  // namespace Lumo
