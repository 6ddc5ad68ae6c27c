#include "framework/engagement/notifications/notification_builder.h"

#include "framework/core/deferred/delayed_call_handler.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace Lumo {
namespace {

namespace Calendar = Platform::Calendar;
using Platform::SystemLanguage;

constexpr float kBuildDelaySeconds = 3.f;

Calendar::Instant TomorrowAt(std::chrono::minutes afterMidnight) {
  const auto today = std::chrono::floor<std::chrono::days>(Calendar::ToLocal(Calendar::Now()));
  return Calendar::FromLocal(today + std::chrono::days(1) + afterMidnight);
}

}  // namespace

void NotificationBuilder::Awake() {
  if (!_setup.awakeBuild || Platform::Device().platform != Platform::RuntimePlatform::Android) return;
  DelayedCallHandler::Invoke({this, &NotificationBuilder::Build}, kBuildDelaySeconds, false, true);
}

void NotificationBuilder::Build() {
  _setup.info.EnsureId();
  const bool repeats = _setup.info.repeatRate != 0;
  const std::string scheduledKey = fmt::format("BuildNotify_{}", _setup.info.id);
  if (repeats && Platform::Preferences::HasKey(scheduledKey)) return;

  const LocalizedNotify* text = SelectText(Platform::Device().language);
  if (!text) return Log::Error("NotificationBuilder: localized text for not found.");

  // A copy, so that the scene's minutes are still minutes the next time.
  NativeNotifications::Builder notification = _setup.info;
  notification.title = text->title;
  notification.message = text->message;
  notification.TargetTime(TomorrowAt(std::chrono::minutes(_setup.info.targetTime)));
  if (notification.Build() && repeats) Platform::Preferences::SetString(scheduledKey, "1");
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(SystemLanguage language) const {
  const std::vector<LocalizedNotify>& texts = _setup.localizedText;
  for (const SystemLanguage wanted : {language, SystemLanguage::English}) {
    if (const auto found = std::ranges::find(texts, wanted, &LocalizedNotify::lang); found != texts.end())
      return &*found;
  }
  return texts.empty() ? nullptr : &texts.front();
}

}  // namespace Lumo
