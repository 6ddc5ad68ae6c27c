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

const NotificationBuilder::LocalizedNotify* TextFor(const std::vector<NotificationBuilder::LocalizedNotify>& texts,
                                                    SystemLanguage language) {
  for (const SystemLanguage wanted : {language, SystemLanguage::English}) {
    if (const auto found = std::ranges::find(texts, wanted, &NotificationBuilder::LocalizedNotify::lang);
        found != texts.end())
      return &*found;
  }
  return texts.empty() ? nullptr : &texts.front();
}

}  // namespace

// The reminder is scheduled also when the child leaves the scene within those seconds.
void NotificationBuilder::Awake() {
  if (!_setup->awakeBuild || Platform::Device().platform != Platform::RuntimePlatform::Android) return;
  DelayedCallHandler::Invoke([setup = _setup] { Build(*setup); }, kBuildDelaySeconds, false, true);
}

void NotificationBuilder::Build(Setup& setup) {
  setup.info.EnsureId();
  const bool repeats = setup.info.repeatRate != 0;
  const std::string scheduledKey = fmt::format("BuildNotify_{}", setup.info.id);
  if (repeats && Platform::Preferences::HasKey(scheduledKey)) return;

  const LocalizedNotify* text = TextFor(setup.localizedText, Platform::Device().language);
  if (!text) return Log::Error("NotificationBuilder: localized text for not found.");

  // A copy, so that the scene's minutes are still minutes the next time.
  NativeNotifications::Builder notification = setup.info;
  notification.title = text->title;
  notification.message = text->message;
  notification.TargetTime(TomorrowAt(std::chrono::minutes(setup.info.targetTime)));
  // Marked only once the device has it, so that one held back for want of a text or by the device is tried again.
  if (notification.Build() && repeats) Platform::Preferences::SetString(scheduledKey, "1");
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(SystemLanguage language) const {
  return TextFor(_setup->localizedText, language);
}

}  // namespace Lumo
