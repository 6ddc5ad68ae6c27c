#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/engagement/notifications/native_notifications.h"
#include "platform/system_language.h"

namespace Lumo {

/// Schedules a reminder for tomorrow, in the device's language, a few seconds into its scene. One that repeats is
/// scheduled once per id and device.
class NotificationBuilder final : public Component {
 public:
  struct LocalizedNotify {
    Platform::SystemLanguage lang = Platform::SystemLanguage::English;
    std::string title;
    std::string message;
  };

  struct Setup {
    bool awakeBuild = true;
    /// Here its `targetTime` is in minutes after the coming midnight.
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;
  };
  explicit NotificationBuilder(Setup setup) : _setup(std::move(setup)) {}

  void Build();
  /// Failing that the English text, and failing that the first. Null when there are none.
  const LocalizedNotify* SelectText(Platform::SystemLanguage language) const;

 private:
  void Awake() override;

  Setup _setup;
};

}  // namespace Lumo
