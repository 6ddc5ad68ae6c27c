#include <nlohmann/json.hpp>

#include "framework/engagement/notifications/notification_builder.h"
#include "platform/preferences.h"
#include "platform/services/notifications.h"
#include "tests/framework/services/services_fixture.h"

namespace {

using namespace std::chrono;
using Lumo::NotificationBuilder;
using Lumo::NativeNotifications::Builder;
using Platform::SystemLanguage;
namespace Calendar = Platform::Calendar;
namespace NativeNotifications = Lumo::NativeNotifications;

class Notifications : public ServicesTest {
 protected:
  /// A Wednesday.
  static constexpr local_days kToday{2025y / June / 4};

  Notifications() {
    // In this notation the sign is reversed: the zone is three hours ahead of UTC. One in the
    // morning on Wednesday is thus still Tuesday evening in UTC, and a weekday worked out from the
    // UTC date would come out wrong.
    setenv("TZ", "EAST-3", 1);
    tzset();
    // The clock stands still at 01:00 local time; RunSeconds() does not move it.
    Calendar::SetClock([] { return Calendar::FromLocal(kToday + 1h); });
    Boot();
  }

  static std::int64_t Stamp(Calendar::LocalTime time) { return Calendar::FromLocal(time).time_since_epoch().count(); }

  // An empty text is not valid JSON and would make the parser throw, so it is read as an empty
  // list.
  nlohmann::json Scheduled() const { return nlohmann::json::parse(device.List().empty() ? "[]" : device.List()); }

  /// For half past nine.
  static NotificationBuilder& AddReminder(int id, int repeatDays,
                                          std::vector<NotificationBuilder::LocalizedNotify> texts) {
    Builder info = Builder(id, "", "").RepeatDays(repeatDays);
    // A reminder holds minutes after midnight here, 570 for 09:30, whereas Builder::TargetTime()
    // stores a full time stamp in the same field.
    info.targetTime = 9 * 60 + 30;
    return GameObject::Create("Reminder")
        .Add<NotificationBuilder>(NotificationBuilder::Setup{.info = info, .localizedText = std::move(texts)});
  }

  // Initialised before the constructor's body runs, so the replacement is in place when Boot() is
  // called.
  Platform::LocalNotifications& device = Platform::Notifications::Replace<Platform::LocalNotifications>();
};

TEST_F(Notifications, ARecordReachesTheDeviceWholeAndCanBeCancelled) {
  EXPECT_TRUE(
      Builder(7, "Beep", "A \"taxi\"").DelaySeconds(5).RepeatSeconds(60).OpenIntent("garage").Sound(false).Build());
  // The ordered variant keeps the keys as they were written, so the comparison covers their order
  // as well as their values.
  EXPECT_EQ(nlohmann::ordered_json::parse(NativeNotifications::GetAllNotifications().value()).dump(),
            fmt::format(R"([{{"id":7,"title":"Beep","message":"A \"taxi\"","targetTime":{},"repeatRate":60000,)"
                        R"("intentInfo":"garage","sound":0,"visibleIcon":1,"url":"","backgroundName":"lumo_style_1",)"
                        R"("smallIconName":"ic_notify_small_gamepad","styleName":"lumo_notification_default"}}])",
                        Stamp(kToday + 1h + 5s)));

  NativeNotifications::Notify("Hello", "", 0, 0, "", true, true, "", "");
  NativeNotifications::CancelById(7);
  ASSERT_EQ(Scheduled().size(), 1u);
  // No id was passed to Notify(), so one is picked from 50 to 1499. Cancelling 7 must leave this
  // record alone.
  EXPECT_THAT(Scheduled()[0]["id"].get<int>(), testing::AllOf(testing::Ge(50), testing::Lt(1500)));
  NativeNotifications::CancelAllNotifications();

  EXPECT_FALSE(Builder("No", "time").Build());
  EXPECT_TRUE(log.TakeError("without target time"));
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(Notifications, AWeekdayIsCountedFromTheLocalToday) {
  // The result lies one minute after the time asked for: 18:00 gives 18:01 today, and 8:59 on
  // Tuesday gives 9:00 six days on, since this week's Tuesday is over.
  EXPECT_EQ(Builder().TargetTime(Wednesday, 18, 0).targetTime, Stamp(kToday + 18h + 1min));
  EXPECT_EQ(Builder().TargetTime(Tuesday, 8, 59).targetTime, Stamp(kToday + days(6) + 9h));
}

TEST_F(Notifications, ObsoleteOnesAreClearedBeforeTheFirstSchedulingOnly) {
  // Written straight to the device, like a leftover whose time has long passed. The first Build()
  // removes it; record 2 is also in the past but survives the second Build().
  device.Schedule(R"({"id": 1, "targetTime": 1})");
  Builder(2, "", "").DelaySeconds(-1).Build();
  Builder(3, "", "").DelaySeconds(1).Build();
  ASSERT_EQ(Scheduled().size(), 2u);
  EXPECT_EQ(Scheduled()[0]["id"], 2);
}

TEST_F(Notifications, TheFirstFailureSwitchesThemOffForTheRun) {
  // The byte FF never occurs in UTF-8, so the record cannot be written as JSON. The valid one that
  // follows is refused as well.
  EXPECT_FALSE(Builder(1, "Not UTF-8: \xFF", "").DelaySeconds(1).Build());
  EXPECT_TRUE(log.TakeError("Exeption in method initNotification with 2 args"));
  EXPECT_TRUE(log.TakeError("UTF-8"));
  EXPECT_FALSE(Builder(2, "", "").DelaySeconds(1).Build());
  EXPECT_EQ(NativeNotifications::GetLaunchIntent(), std::nullopt);
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(Notifications, OffAndroidNothingHappens) {
  Platform::Device().platform = Platform::RuntimePlatform::IPhonePlayer;
  EXPECT_FALSE(Builder(1, "", "").DelaySeconds(1).Build());
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(Notifications, AScenesReminderIsForTomorrowHoweverOftenItIsBuilt) {
  // There is no German text, so English is preferred; where that is missing too, the Russian one
  // is used.
  Platform::Device().language = SystemLanguage::German;
  NotificationBuilder& reminder =
      AddReminder(Builder::kNoId, 0, {{SystemLanguage::Russian, "Привет"}, {SystemLanguage::English, "Hello"}});
  const NotificationBuilder& shortLived = AddReminder(9, 0, {{SystemLanguage::Russian, "Пока"}});
  EXPECT_EQ(shortLived.SelectText(SystemLanguage::German)->title, "Пока");
  EXPECT_EQ(reminder.SelectText(SystemLanguage::Russian)->title, "Привет");
  // Destroyed before its three seconds are over, and its notification still has to be scheduled.
  Destroy(shortLived.gameObject);
  RunSeconds(2.9f);
  EXPECT_TRUE(Scheduled().empty());
  RunSeconds(0.2f);
  const auto titles = [this] {
    std::vector<std::string> all;
    for (const nlohmann::json& each : Scheduled()) all.push_back(each["title"]);
    return all;
  };
  EXPECT_THAT(titles(), testing::UnorderedElementsAre("Hello", "Пока")) << "also the one whose object is gone";

  reminder.Build();
  EXPECT_THAT(titles(), testing::UnorderedElementsAre("Hello", "Пока"));
  // The clock says 01:00, so 09:30 is still to come today, yet the target is tomorrow's.
  for (const nlohmann::json& each : Scheduled()) EXPECT_EQ(each["targetTime"], Stamp(kToday + days(1) + 9h + 30min));
}

TEST_F(Notifications, AReminderIsScheduledAlsoWhenItsSceneIsLeftAtOnce) {
  Platform::Device().language = SystemLanguage::German;
  AddScene("Reminder", [] { AddReminder(9, 0, {{SystemLanguage::Russian, "Пока"}}); });
  for (const char* scene : {"Reminder", "MainMenu"}) {
    SceneManager::Load(scene);
    RunFrames(2);
  }
  EXPECT_TRUE(Scheduled().empty()) << "the three seconds are not over yet";
  RunSeconds(3.f);
  ASSERT_EQ(Scheduled().size(), 1u);
  EXPECT_EQ(Scheduled()[0]["title"], "Пока");
}

TEST_F(Notifications, ARepeatingReminderCountsAsScheduledOnlyOnceItIs) {
  // Without a text nothing is scheduled and nothing is remembered, so "First" can still take id 5.
  // From then on the id counts as scheduled and "Second" is ignored.
  AddReminder(5, 1, {}).Build();
  EXPECT_TRUE(log.TakeError("localized text for not found"));
  AddReminder(5, 1, {{.title = "First"}}).Build();
  AddReminder(5, 1, {{.title = "Second"}}).Build();
  EXPECT_EQ(Scheduled()[0]["title"], "First");

  device.available = false;
  AddReminder(6, 1, {{.title = "Lost"}}).Build();
  EXPECT_TRUE(log.TakeError("class not found"));
  // The key marks a reminder as scheduled. Written after a failure, it would keep the reminder
  // from being tried again.
  EXPECT_FALSE(Platform::Preferences::HasKey("BuildNotify_6"));
}

}  // namespace
