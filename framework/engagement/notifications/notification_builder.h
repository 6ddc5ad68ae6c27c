#pragma once

#include <memory>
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
  explicit NotificationBuilder(Setup setup) : _setup(std::make_shared<Setup>(std::move(setup))) {}

  void Build() { Build(*_setup); }
  /// Failing that the English text, and failing that the first. Null when there are none.
  const LocalizedNotify* SelectText(Platform::SystemLanguage language) const;

 private:
  static void Build(Setup& setup);

  void Awake() override;

  /// Shared with the call that builds it a few seconds in, which outlives the scene.
  std::shared_ptr<Setup> _setup;
};

}  // namespace Lumo
