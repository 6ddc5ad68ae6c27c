#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/calendar.h"

class RectTransform;

/// Reminders that the device shows while the game is not running. Only Android has them; elsewhere nothing happens.
///
///     NativeNotifications::Builder("Beep!", "The taxi is waiting").DelaySeconds(3600).RepeatDays(1).Build();
namespace Lumo::NativeNotifications {

inline constexpr char defaultBackgroundName[] = "lumo_style_1";
inline constexpr char defaultSmallIconName[] = "ic_notify_small_gamepad";
inline constexpr char defaultStyleName[] = "lumo_notification_default";

struct Builder {
  static constexpr int kNoId = -1;

  Builder() = default;
  /// With a random id.
  Builder(std::string titleLine, std::string messageLine);
  Builder(int number, std::string titleLine, std::string messageLine);

  Builder& DelayMillis(std::int64_t delay);
  Builder& DelaySeconds(std::int64_t delay);
  Builder& TargetTime(Platform::Calendar::Instant time);
  /// A minute after that local time, on the first such day from today on.
  Builder& TargetTime(std::chrono::weekday day, int hours, int minutes);
  Builder& RepeatMillis(std::int64_t period);
  Builder& RepeatSeconds(std::int64_t period);
  Builder& RepeatDays(int days);
  Builder& OpenIntent(std::string content);
  Builder& Sound(bool enabled);
  Builder& VisibleIcon(bool isVisible);
  Builder& OpenUrl(std::string address);
  Builder& StyleType(std::string name);
  Builder& Background(std::string resName);
  Builder& SmallIcon(std::string resName);

  /// Draws a random id, unless it has one.
  void EnsureId();
  /// Schedules it in place of any other of its id, and answers whether the device took it.
  bool Build();
  std::string ToJson() const;

  int id = kNoId;
  std::string title;
  std::string message;
  /// Milliseconds since 1970 in UTC; 0 for not set.
  std::int64_t targetTime = 0;
  /// Milliseconds; 0 for once.
  std::int64_t repeatRate = 0;
  std::string intentInfo;
  int sound = 1;
  int visibleIcon = 1;
  std::string url;
  std::string backgroundName = defaultBackgroundName;
  std::string smallIconName = defaultSmallIconName;
  std::string styleName = defaultStyleName;
};

/// Times are in milliseconds. `vibrate` has no effect.
void Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate, std::string intentInfo,
            bool sound, bool vibrate, std::string url, std::string backgroundName);
void CancelById(int id);
void CancelAllNotifications();
void CancelObsoleteNotifications();
// None when the device cannot be asked.
std::optional<std::string> GetLaunchIntent();
std::optional<std::string> GetAllNotifications();

// For the hidden menu.
void AddTestButtonToHiddenMenu(RectTransform& parent);
void AddActiveNotificationInfoToHiddenMenu(std::string& info);
void CreateTestNotificationAndQuit();

}  // namespace Lumo::NativeNotifications
