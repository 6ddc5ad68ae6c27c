/*
 * Collects the settings of one reminder through chained setters and hands them over as a whole.
 * The setters only store values: nothing reaches the device until Build, which needs a target
 * time, settles the id and passes the builder to the backend that Instance made for this platform.
 * On Android that backend sends it on as the text from ToJson. Cancelling and querying go through
 * the same instance.
 */
#include "framework/engagement/notifications/native_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "framework/core/interface/canvas_constructor.h"
#include "framework/engagement/notifications/notification_backends.h"
#include "platform/device.h"

namespace Lumo::NativeNotifications {
namespace {

namespace Calendar = Platform::Calendar;
using std::chrono::milliseconds;

constexpr int kFirstRandomId = 50;
constexpr int kPastLastRandomId = 1500;

std::unique_ptr<INativeNotification> CreateInstance() {
  if (Platform::Device().platform == Platform::RuntimePlatform::Android) return std::make_unique<AndroidNotification>();
  return std::make_unique<NotSupportedNotification>();
}

// One backend serves the whole run, because AndroidNotification remembers in its own field that a
// call has failed.
INativeNotification& Instance() {
  static const std::unique_ptr<INativeNotification> instance = CreateInstance();
  return *instance;
}

// T is deduced from the field alone, and the value is then converted to it. Without
// type_identity_t, Sound(true) would offer both int and bool for T and not compile.
template <class T>
Builder& Set(Builder& builder, T& field, std::type_identity_t<T> value) {
  field = std::move(value);
  return builder;
}

}  // namespace

// The id is drawn here and not left to Build, so a caller can read it beforehand and keep it for
// CancelById.
Builder::Builder(std::string titleLine, std::string messageLine)
    : Builder(kNoId, std::move(titleLine), std::move(messageLine)) {
  EnsureId();
}

Builder::Builder(int number, std::string titleLine, std::string messageLine)
    : id(number), title(std::move(titleLine)), message(std::move(messageLine)) {}

// The delay runs from this call, not from Build. A delay of 0 still stores the present moment,
// which Build accepts as a set time.
Builder& Builder::DelayMillis(std::int64_t delay) { return TargetTime(Calendar::Now() + milliseconds(delay)); }

Builder& Builder::DelaySeconds(std::int64_t delay) { return TargetTime(Calendar::Now() + std::chrono::seconds(delay)); }

Builder& Builder::TargetTime(Calendar::Instant time) { return Set(*this, targetTime, time.time_since_epoch().count()); }

Builder& Builder::TargetTime(std::chrono::weekday day, int hours, int minutes) {
  const auto today = std::chrono::floor<std::chrono::days>(Calendar::ToLocal(Calendar::Now()));
  // Subtracting weekdays wraps around the week and gives 0 to 6 days, never a negative number. On
  // a Friday, a wish for Monday gives 3 days, and a wish for Friday gives today.
  const auto date = today + (day - std::chrono::weekday(today));
  return TargetTime(Calendar::FromLocal(date + std::chrono::hours(hours) + std::chrono::minutes(minutes + 1)));
}

Builder& Builder::RepeatMillis(std::int64_t period) { return Set(*this, repeatRate, period); }

Builder& Builder::RepeatSeconds(std::int64_t period) {
  return RepeatMillis(milliseconds(std::chrono::seconds(period)).count());
}

Builder& Builder::RepeatDays(int days) { return RepeatMillis(milliseconds(std::chrono::days(days)).count()); }

Builder& Builder::OpenIntent(std::string content) { return Set(*this, intentInfo, std::move(content)); }

Builder& Builder::Sound(bool enabled) { return Set(*this, sound, enabled); }

Builder& Builder::VisibleIcon(bool isVisible) { return Set(*this, visibleIcon, isVisible); }

Builder& Builder::OpenUrl(std::string address) { return Set(*this, url, std::move(address)); }

Builder& Builder::StyleType(std::string name) { return Set(*this, styleName, std::move(name)); }

Builder& Builder::Background(std::string resName) { return Set(*this, backgroundName, std::move(resName)); }

Builder& Builder::SmallIcon(std::string resName) { return Set(*this, smallIconName, std::move(resName)); }

void Builder::EnsureId() {
  if (id == kNoId) id = Random::Range(kFirstRandomId, kPastLastRandomId);
}

bool Builder::Build() {
  if (targetTime == 0) {
    Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return false;
  }
  // A default-constructed builder may still have no id, and the backend writes the id into the
  // text it sends, so it has to be settled first.
  EnsureId();
  const bool isScheduled = Instance().InitNotification(*this);
  if (Platform::Device().development) {
    Log::Info(
        "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\n"
        "Small Icon: {}\nIcon: {}\nTarget URL: {}",
        id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
  }
  return isScheduled;
}

// The keys are written in the order listed, and sound and visibleIcon go out as the numbers 1 or
// 0. The dump throws on a string that is not valid UTF-8; AndroidNotification makes this call
// inside its try block and treats that as a failed call.
std::string Builder::ToJson() const {
  const nlohmann::ordered_json record{{"id", id},
                                      {"title", title},
                                      {"message", message},
                                      {"targetTime", targetTime},
                                      {"repeatRate", repeatRate},
                                      {"intentInfo", intentInfo},
                                      {"sound", sound},
                                      {"visibleIcon", visibleIcon},
                                      {"url", url},
                                      {"backgroundName", backgroundName},
                                      {"smallIconName", smallIconName},
                                      {"styleName", styleName}};
  return record.dump();
}

// The id is random and not returned, and the result of Build is dropped. The style and the small
// icon keep their defaults, while the background given here replaces its default even when empty.
void Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate, std::string intentInfo,
            bool sound, bool /*vibrate*/, std::string url, std::string backgroundName) {
  Builder(std::move(title), std::move(message))
      .DelayMillis(delay)
      .RepeatMillis(repeatRate)
      .OpenIntent(std::move(intentInfo))
      .Sound(sound)
      .OpenUrl(std::move(url))
      .Background(std::move(backgroundName))
      .Build();
}

void CancelById(int id) { Instance().CancelById(id); }

void CancelAllNotifications() { Instance().CancelAllNotifications(); }

void CancelObsoleteNotifications() { Instance().CancelObsoleteNotifications(); }

std::optional<std::string> GetLaunchIntent() { return Instance().GetLaunchIntent(); }

std::optional<std::string> GetAllNotifications() { return Instance().GetAllNotifications(); }

void AddTestButtonToHiddenMenu(RectTransform& parent) {
  CanvasConstructor::AddButton(parent, "Test Push", &CreateTestNotificationAndQuit);
}

// When the device cannot be asked, only the line break is added.
void AddActiveNotificationInfoToHiddenMenu(std::string& info) { info += GetAllNotifications().value_or("") + "\n"; }

// The fixed id lies outside the range given for random ids, so a repeated test replaces the last
// one and no other reminder. The game quits at once, whether or not Build succeeded, which leaves
// ten seconds until the reminder is due.
void CreateTestNotificationAndQuit() {
  constexpr int kTestId = 10020;
  constexpr int kTestDelaySeconds = 10;
  Builder(kTestId, "Test Title", "Test message").DelaySeconds(kTestDelaySeconds).Build();
  Application::Quit();
}

}  // namespace Lumo::NativeNotifications
