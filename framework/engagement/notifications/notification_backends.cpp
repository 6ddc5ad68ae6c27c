/*
 * Carries the requests of NativeNotifications to the device. Each method of AndroidNotification
 * goes through CallNative, which checks that the service is there, catches what it throws and
 * turns the outcome into a bool or an optional. Any failure clears valid_class, so later calls
 * return at once without another error line.
 */
#include "framework/engagement/notifications/notification_backends.h"

#include "framework/core/diagnostics/catched_exception.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/services/notifications.h"

namespace Lumo {
namespace {

using Platform::Notifications;

constexpr std::string_view kCleanedUpKey = "ObsoleteNotifications";
/// Every native method takes the activity before its own arguments.
constexpr int kActivityArguments = 1;

}  // namespace

void AndroidNotification::CancelById(int id) {
  CallNative("cancelNotificationById", 1, [id](Notifications& device) { device.Cancel(id); });
}

void AndroidNotification::CancelAllNotifications() {
  CallNative("cancelAllNotification", 0, &Notifications::CancelAll);
}

void AndroidNotification::RestorePausedNotifications() {
  CallNative("restoreNotifications", 0, &Notifications::Restore);
}

std::optional<std::string> AndroidNotification::GetLaunchIntent() {
  return CallNative("getLastIntentContent", &Notifications::LaunchIntent);
}

std::optional<std::string> AndroidNotification::GetAllNotifications() {
  return CallNative("getAllSavedNotificationsString", &Notifications::List);
}

void AndroidNotification::CancelObsoleteNotifications() {
  CallNative("cancelObsoleteNotifications", 0, &Notifications::CancelObsolete);
}

bool AndroidNotification::InitNotification(const NativeNotifications::Builder& builder) {
  // The old reminders are cleared before the first one is scheduled. The mark is stored before the
  // attempt, so the clearing is not repeated in later runs even if it fails; in that case the
  // scheduling below is refused too.
  if (Platform::Preferences::GetInt(kCleanedUpKey) != 1) {
    Platform::Preferences::SetInt(kCleanedUpKey, 1);
    CancelObsoleteNotifications();
  }
  return CallNative("initNotification", 1, [&builder](Notifications& device) { device.Schedule(builder.ToJson()); });
}

bool AndroidNotification::CallNative(std::string_view name, int argumentCount,
                                     const std::function<void(Notifications&)>& call) {
  if (!valid_class) return false;
  try {
    if (Notifications::Get().IsAvailable()) {
      call(Notifications::Get());
      return true;
    }
    Log::Error("NativeNotifications: {} class not found", native_android_class_name);
  } catch (const std::exception& failure) {
    // The logged count includes the activity: cancelNotificationById, with 1 argument of its own,
    // is reported with 2.
    Log::Error("NativeNotifications: Exeption in method {} with {} args\n", name, kActivityArguments + argumentCount);
    Utils::LogException(failure, "NativeNotifications");
  }
  valid_class = false;
  return false;
}

// The answer stays empty when the call is refused or throws. An empty string from the device is
// still an answer.
std::optional<std::string> AndroidNotification::CallNative(std::string_view name,
                                                           std::string (Notifications::*ask)() const) {
  std::optional<std::string> answer;
  CallNative(name, 0, [&](Notifications& device) { answer = (device.*ask)(); });
  return answer;
}

}  // namespace Lumo
