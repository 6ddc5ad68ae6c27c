#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/event.h"
#include "framework/core/utility/enum_names.h"

class Scene;

namespace Lumo {

/// The framework's events. A member's name is the event's name.
enum class AnalyticsEvents {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};
std::span<const EnumName<AnalyticsEvents>> EnumNames(AnalyticsEvents);

using AnalyticsValue = std::variant<std::monostate, std::string, int, float, std::int64_t, double, bool>;
/// A missing value reads as "".
std::string ToText(const AnalyticsValue& value);

struct AnalyticsField {
  bool operator==(const AnalyticsField&) const = default;

  std::string key;
  AnalyticsValue value;
};
/// No key occurs twice.
using AnalyticsFields = std::vector<AnalyticsField>;

/// Every analytics event passes through here on its way to the backends, which hear of it on mobile platforms only.
namespace AnalyticsManager {

inline constexpr char field_separator = ';';
inline constexpr char value_separator = ':';
/// In characters.
inline constexpr std::size_t event_name_limit = 40;
inline constexpr std::string_view default_field_name = "message";
inline constexpr std::string_view debug_mode_editor_prefs = "analyticsdebugmodeeditro";

/// When above 0, it is appended to screen names.
inline int game_mode = 0;

/// The backends.
inline Event<std::string_view /*event_name*/, const AnalyticsFields&> OnLogEvent;
/// Listeners may rewrite the screen's name, or clear it so that nothing is sent.
inline Event<std::string& /*message*/, const Scene&> OnScreenViewLog;

/// From now on every change of the active scene is a screen event. The first event or backend does this too.
void WatchScreens();

void Log(std::string_view event_name, const AnalyticsFields& fields);
/// With `value` as the field "message", unless it is empty.
void Log(std::string_view event_name, std::string_view value);
void Log(std::string_view event_name, std::string_view field_name, AnalyticsValue value);
/// With the fields that `ConvertStringToFieldss` finds in the message.
void LogEvent(std::string_view event_name, std::string_view message);
void LogStartApplication();

/// An enumeration whose members can name events: `EnumNames` stands beside it.
template <class Enum>
concept EventName = std::is_enum_v<Enum> && requires(Enum member) {
  EnumNames(member);
};

void Log(EventName auto event_name, std::string_view value) { Log(Utils::NameOf(event_name), value); }
void Log(EventName auto event_name, std::string_view field_name, AnalyticsValue value) {
  Log(Utils::NameOf(event_name), field_name, std::move(value));
}
void LogEvent(EventName auto event_name, std::string_view message) { LogEvent(Utils::NameOf(event_name), message); }

/// Reads "level:3;score:12.5;name:bob". A piece without a key is the field "message"; a repeated key keeps its first
/// value.
AnalyticsFields ConvertStringToFieldss(std::string_view message);
std::string ConvertFieldsToString(const AnalyticsFields& fields);
/// False, with an error line, for a name that the backends would refuse.
bool validateParam(std::string_view param);

}  // namespace AnalyticsManager

}  // namespace Lumo
