/*
 * Tests the local adverts, remote values and notifications. Replace puts a new service in place of
 * the one that Get returns, which stands for a later run: what it still knows must come from
 * storage. Answers wait until DeliverAnswers lets the given seconds pass, and the notification
 * tests fix the clock at one moment.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/calendar.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/services/adverts.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_values.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = AdEvent::Kind;

TEST(LocalAdverts, AFullScreenAdvertAlwaysEndsAndNeverInsideTheCall) {
  auto& adverts = Adverts::Replace<LocalAdverts>();
  // Only the rewarded format is asked for, which is why the interstitial case further down ends in
  // FailedToShow.
  AdManager& manager = adverts.Initialize({.formats = FormatBit(AdFormat::Rewarded)});
  std::vector<Kind> heard;
  manager.AddListener([&](const AdEvent& event) {
    if (event.kind != Kind::Loaded) heard.push_back(event.kind);
  });

  using enum LocalAdverts::Showing;
  const std::tuple<AdFormat, LocalAdverts::Showing, std::vector<Kind>> cases[] = {
      {AdFormat::Rewarded, WatchedToEnd, {Kind::Impression, Kind::Completed, Kind::Closed}},
      {AdFormat::Rewarded, ClosedEarly, {Kind::Impression, Kind::Closed}},
      {AdFormat::Rewarded, Fails, {Kind::FailedToShow}},
      {AdFormat::Interstitial, WatchedToEnd, {Kind::FailedToShow}},
  };
  for (const auto& [format, showing, expected] : cases) {
    heard.clear();
    adverts.showing = showing;
    manager.Show(format);
    EXPECT_THAT(heard, IsEmpty());
    DeliverAnswers(adverts.showSeconds);
    EXPECT_EQ(heard, expected);
  }
}

TEST(LocalAdverts, AnInterstitialWaitsForTheInterval) {
  AdManager& manager = Adverts::Get().Initialize({});
  Adverts::Get().Settings().interstitialIntervalSeconds = 10;
  manager.Show(AdFormat::Interstitial);
  DeliverAnswers(1.f);
  // Ten seconds have now passed since Show and it is still not ready; it takes the eleventh, so
  // the interval does not count from the call.
  DeliverAnswers(9.f);
  EXPECT_FALSE(manager.IsReady(AdFormat::Interstitial));
  EXPECT_TRUE(manager.IsReady(AdFormat::Rewarded));
  DeliverAnswers(1.f);
  EXPECT_TRUE(manager.IsReady(AdFormat::Interstitial));
}

TEST(LocalRemoteValues, FetchedValuesServeALaterRunThatIsOffline) {
  std::vector<bool> answers;
  const auto note = [&](bool succeeded) { answers.push_back(succeeded); };
  RemoteValues::Replace<LocalRemoteValues>().published = {{"level", "12"}, {"word", "12 monkeys"}};
  RemoteValues::Get().FetchAndApply(note);
  DeliverAnswers(0.f);

  Device().reachability = [] { return Reachability::NotReachable; };
  RemoteValues& later = RemoteValues::Replace<LocalRemoteValues>();
  later.ApplyStored(note);
  later.FetchAndApply(note);
  DeliverAnswers(0.f);
  // In order: the fetch online, the stored values, and the fetch offline, whose failure leaves the
  // stored level in place.
  EXPECT_THAT(answers, ElementsAre(true, true, false));
  EXPECT_EQ(later.GetInteger("level"), 12);
  // The whole text must be a number; its leading 12 is not enough.
  EXPECT_THROW(later.GetInteger("word"), std::invalid_argument);
}

TEST(LocalNotifications, StoresReplacesCancelsAndRestoresItsRecords) {
  const auto record = [](int id, int time, int repeat) {
    return fmt::format(R"({{"id":{},"targetTime":{},"repeatRate":{}}})", id, time, repeat);
  };
  // At 1000, record 1 is past and does not repeat, so it goes. Record 2 moves on from 100 by 400
  // at a time (500, 900, 1300) to its first time ahead. The second record 3 replaces the first.
  Calendar::SetClock([] { return Calendar::Instant(std::chrono::milliseconds(1000)); });
  for (const std::string& json :
       {record(1, 500, 0), record(2, 100, 400), record(3, 1, 0), record(3, 2000, 0), record(4, 2000, 0)}) {
    Notifications::Get().Schedule(json);
  }
  EXPECT_THROW(Notifications::Get().Schedule("{}"), std::invalid_argument);

  Notifications& later = Notifications::Replace<LocalNotifications>();
  later.Cancel(4);
  later.CancelObsolete();
  later.Restore();
  std::string list = later.List();
  std::erase(list, ' ');
  EXPECT_EQ(list, fmt::format("[{},{}]", record(2, 1300, 400), record(3, 2000, 0)));
  later.CancelAll();
  // An empty list is an empty text, not [].
  EXPECT_EQ(later.List(), "");
}

TEST(LocalNotifications, StoredNumbersBeyondTheirRangeAreNeitherWrappedNorCarriedPastIt) {
  const std::string path = Folders::Data() + "/notifications.json";
  Calendar::SetClock([] { return Calendar::Instant(std::chrono::milliseconds(1000)); });
  // A period as long as the clock can count: the next of its times is the last there is.
  Files::Write(path, R"([{"id":1,"targetTime":999,"repeatRate":9223372036854775807}])");
  Notifications& notifications = Notifications::Replace<LocalNotifications>();
  notifications.Restore();
  std::string list = notifications.List();
  std::erase(list, ' ');
  // 999 plus the period would overflow 64 bits, so the time stops at the largest value.
  EXPECT_EQ(list, R"([{"id":1,"targetTime":9223372036854775807,"repeatRate":9223372036854775807}])");

  // In 64 signed bits the first time would wrap to -1, and in 32 bits the id 4294967297 would wrap
  // to 1. One such number sets the whole file aside as damaged.
  for (const char* record : {R"({"id":1,"targetTime":18446744073709551615})", R"({"id":4294967297,"targetTime":5})",
                             R"({"id":1,"targetTime":5,"repeatRate":9223372036854775808})"}) {
    Files::Write(path, fmt::format("[{}]", record));
    // The service is the same one throughout, so List has to read the file anew.
    EXPECT_EQ(notifications.List(), "") << record;
    EXPECT_TRUE(Files::Exists(path + ".damaged")) << record;
    Files::Remove(path + ".damaged");
  }
}

}  // namespace
}  // namespace Platform
