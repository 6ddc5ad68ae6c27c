/*
 * Passes the events raised by AnalyticsManager::OnLogEvent on to two services, the engine's own
 * and the cloud's. Each backend has a start-up function that registers its Log, which turns a name
 * and its fields into an AnalyticsEvent and sends it. Both give screen events a shape of their
 * own, with the "message" field as the screen's name. The cloud side also drops screen events
 * while the shared flag collectScreenView is off.
 */
#include "framework/services/analytics/analytics_backends.h"

#include "engine/math/random.h"
#include "framework/core/diagnostics/catched_exception.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/settings/awake_static.h"
#include "framework/services/text_utils.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/services/remote_values.h"

namespace Lumo {
namespace {

using Platform::Analytics;
using Platform::AnalyticsEvent;
using Platform::AnalyticsParameter;

/// Its first letter is the Cyrillic capital Es.
constexpr const char* kScreenSamplingSetting = "СuttingScreenViewEvent";
constexpr std::size_t kLongestParameterCharacters = 100;

// Removing before adding keeps a single registration when a start-up function runs twice;
// otherwise each event would be sent twice.
void Register(void (*backend)(std::string_view, const AnalyticsFields&)) {
  AnalyticsManager::WatchScreens();
  AnalyticsManager::OnLogEvent.Remove(backend);
  AnalyticsManager::OnLogEvent.Add(backend);
}

// A screen event without fields counts as an ordinary one, because ScreenName would find no
// message in it and throw.
bool IsScreenView(std::string_view event_name, const AnalyticsFields& fields) {
  return !fields.empty() && event_name == Utils::NameOf(AnalyticsEvents::LogScreen);
}

std::string ScreenName(const AnalyticsFields& fields) {
  const auto message = std::ranges::find(fields, AnalyticsManager::default_field_name, &AnalyticsField::key);
  if (message == fields.end()) throw std::out_of_range("A screen event has no message");
  return ToText(message->value);
}

// An int or a float is widened without loss. Everything else goes as text: a 64-bit 5 becomes "5",
// true becomes "True" and a missing value becomes "".
AnalyticsParameter EngineParameter(const AnalyticsField& field) {
  if (const int* integer = std::get_if<int>(&field.value)) return {field.key, std::int64_t{*integer}};
  if (const float* real = std::get_if<float>(&field.value)) return {field.key, double{*real}};
  return {field.key, ToText(field.value)};
}

}  // namespace

void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done();
  if (Platform::Device().platform == Platform::RuntimePlatform::IPhonePlayer) {
    Analytics::Get().SetLimitUserTracking(true);
    Analytics::Get().SetDeviceStatistics(false);
  }
  Register(&Log);
}

void AnalyticsEngineLog::Log(std::string_view event_name, const AnalyticsFields& fields) {
  LumoDebugExtensions::Try(LumoDebug::Analytics, "Engine Analytics", [&] {
    AnalyticsEvent event{std::string(event_name)};
    if (IsScreenView(event_name, fields)) {
      // The engine gets the screen's name alone; further fields are left out.
      event.parameters.push_back({"screen", ScreenName(fields)});
    } else {
      std::ranges::transform(fields, std::back_inserter(event.parameters), EngineParameter);
    }
    Analytics::Get().SendToEngine(std::move(event));
  });
}

namespace CloudServices::AnalyticsCloudLog {

void Subscribe() {
  ::Log::Info("Cloud services are starting");
  Register(&Log);
  // Draws at once with the settings at hand, and the next line has it drawn again when they are
  // updated, since the remote factor may arrive later.
  RefreshCollectScreenViewEvent();
  Platform::RemoteValues::Get().OnSettingsUpdated(&RefreshCollectScreenViewEvent);
}

void RefreshCollectScreenViewEvent() {
  const int oneIn = Platform::RemoteValues::Get().GetSetting(kScreenSamplingSetting, screenViewReduceFactor);
  // A factor of 1 or less reports without a draw. With the default 10, the run reports its screens
  // if the draw gives 0.
  collectScreenView = oneIn <= 1 || Random::Range(0, oneIn) == 0;
}

void Log(std::string_view event_name, const AnalyticsFields& fields) {
  const bool isScreenView = IsScreenView(event_name, fields);
  if (isScreenView && !collectScreenView) return;
  Utils::Try("Cloud Analytics", [&] {
    // AnalyticsManager::Log already refuses longer names, so the cut matters to direct callers.
    AnalyticsEvent event{std::string(TextUtils::FirstCharacters(event_name, AnalyticsManager::event_name_limit))};
    if (isScreenView) {
      event.name = Analytics::screenViewEvent;
      event.parameters.push_back({std::string(Analytics::screenClassParameter), "game.scene"});
      event.parameters.push_back({std::string(Analytics::screenNameParameter), ScreenName(fields)});
    }
    for (const AnalyticsField& field : fields) {
      // The message has already gone in as the screen's name.
      if (isScreenView && field.key == AnalyticsManager::default_field_name) continue;
      event.parameters.push_back(GetParameter(field));
    }
    Analytics::Get().SendToCloud(std::move(event));
  });
}

// Deals first with the types that EngineParameter would turn into text but the cloud gets as
// numbers: a missing value becomes 0, and 64-bit integers and doubles keep their value. A bool
// still ends up as text.
AnalyticsParameter GetParameter(const AnalyticsField& field) {
  const auto& [key, value] = field;
  if (std::holds_alternative<std::monostate>(value)) return {key, std::int64_t{0}};
  if (const auto* wide = std::get_if<std::int64_t>(&value)) {
    // 2147483647 passes and 2147483648 throws. The exception leaves Log's lambda before
    // SendToCloud, so the whole event goes unsent, not just this field.
    if (!std::in_range<int>(*wide)) throw std::overflow_error(key + " does not fit 32 bits");
    return {key, *wide};
  }
  if (const double* real = std::get_if<double>(&value)) return {key, *real};

  AnalyticsParameter parameter = EngineParameter(field);
  // Trimming comes first, so blanks at the ends do not use up the 100 characters.
  if (auto* text = std::get_if<std::string>(&parameter.value)) {
    *text = std::string(TextUtils::FirstCharacters(TextUtils::Trim(*text), kLongestParameterCharacters));
  }
  return parameter;
}

}  // namespace CloudServices::AnalyticsCloudLog
}  // namespace Lumo
