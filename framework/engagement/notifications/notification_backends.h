#pragma once

#include <functional>
#include <string_view>

#include "framework/engagement/notifications/native_notifications.h"

namespace Platform {
class Notifications;
}

namespace Lumo {

class INativeNotification {
 public:
  virtual ~INativeNotification() = default;

  virtual void CancelById(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void RestorePausedNotifications() = 0;
  virtual std::optional<std::string> GetLaunchIntent() = 0;
  virtual std::optional<std::string> GetAllNotifications() = 0;
  virtual void CancelObsoleteNotifications() = 0;
  /// Whether it was scheduled.
  virtual bool InitNotification(const NativeNotifications::Builder& builder) = 0;
};

/// Talks to the device. Its first failure is logged and switches it off for the rest of the run.
class AndroidNotification final : public INativeNotification {
 public:
  static constexpr std::string_view native_android_class_name = "com.lumoplugins.notification.Notification";

  void CancelById(int id) override;
  void CancelAllNotifications() override;
  void RestorePausedNotifications() override;
  std::optional<std::string> GetLaunchIntent() override;
  std::optional<std::string> GetAllNotifications() override;
  void CancelObsoleteNotifications() override;
  bool InitNotification(const NativeNotifications::Builder& builder) override;

 private:
  /// Whether the call was made and went well. The name and the count of its own arguments are for the error line.
  bool CallNative(std::string_view name, int argumentCount, const std::function<void(Platform::Notifications&)>& call);
  std::optional<std::string> CallNative(std::string_view name, std::string (Platform::Notifications::*ask)() const);

  bool valid_class = true;
};

class NotSupportedNotification final : public INativeNotification {
 public:
  void CancelById(int) override {}
  void CancelAllNotifications() override {}
  void RestorePausedNotifications() override {}
  std::optional<std::string> GetLaunchIntent() override { return std::nullopt; }
  std::optional<std::string> GetAllNotifications() override { return std::nullopt; }
  void CancelObsoleteNotifications() override {}
  bool InitNotification(const NativeNotifications::Builder&) override { return false; }
};

}  // namespace Lumo
