/*
 * Checks analytics, remote values, the request for a store rating and app updates against local
 * backends that record calls or are scripted by the test. The fixture puts its analytics and
 * remote backends in place before a test body runs, so the start of the application already uses
 * them. Tests that compare events boot first and then clear the records, which leaves out what the
 * start logged. Nothing arrives by itself: time has to be run before an answer or a scene change
 * can be expected.
 */
#include "framework/core/interface/views/warning_panel.h"
#include "framework/services/analytics/analytics_backends.h"
#include "framework/services/remote_config/remote_config.h"
#include "framework/services/store/in_app_review.h"
#include "framework/services/store/in_app_update.h"
#include "platform/services/remote_values.h"
#include "platform/services/store.h"
#include "tests/framework/services/services_fixture.h"

namespace {

using namespace Lumo;
using Platform::AnalyticsEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class Cloud : public ServicesTest {
 protected:
  // The first letter of the key is the Cyrillic capital Es, not a Latin C. The two look alike but
  // are different keys, so keep the escape. The value n means one event in n.
  void SetScreenSampling(int oneIn) { remote.UpdateSettings({{"\u0421uttingScreenViewEvent", oneIn}}); }
  void ForgetEvents() {
    analytics.engineEvents.clear();
    analytics.cloudEvents.clear();
  }

  // Replace installs the backend and returns a reference to it, through which tests read what was
  // logged.
  Platform::LocalAnalytics& analytics = Platform::Analytics::Replace<Platform::LocalAnalytics>();
  Platform::LocalRemoteValues& remote = Platform::RemoteValues::Replace<Platform::LocalRemoteValues>();
};

// Repeats whole texts, so a letter of several bytes is never split. Zero or fewer times gives an
// empty string.
std::string Repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST(AnalyticsFields, AreReadFromACompactText) {
  // Parts are split at semicolons, names from values at colons. Spaces around a value go, and text
  // after a second colon is dropped. Only plain digits or a simple decimal that fits become
  // numbers: 007 is 7, but -5, 1.5.2 and 99999999999 stay text. A part without a name goes under
  // "message" as text, a name with nothing after the colon is skipped, and the first of two equal
  // names wins.
  const std::pair<std::string_view, AnalyticsFields> cases[] = {
      {"EnterHighway", {{"message", "EnterHighway"}}},
      {"level:3;score: 12.5 ;name:bob:extra", {{"level", 3}, {"score", 12.5f}, {"name", "bob"}}},
      {"a:-5;b:1.5.2;c:007;d:99999999999;e: ;f:.",
       {{"a", "-5"}, {"b", "1.5.2"}, {"c", 7}, {"d", "99999999999"}, {"e", ""}, {"f", "."}}},
      {":5", {{"message", "5"}}},
      {";:;a:1;a:2;x;y:", {{"a", 1}, {"message", "x"}}},
      {"", {}},
  };
  for (const auto& [text, fields] : cases) EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss(text), fields) << text;
}

TEST_F(Cloud, EventsReachBothBackendsWithinTheirLimits) {
  Boot();
  ForgetEvents();
  // Each letter takes two bytes in UTF-8, so this name is 40 characters but 80 bytes long. The
  // limit counts characters, and one more is refused.
  const std::string name = Repeated("я", 40);
  const std::string text = " " + Repeated("ю", 150);
  AnalyticsManager::Log(name, text);
  AnalyticsManager::Log(name + "я", text);
  EXPECT_TRUE(log.TakeError("Param names can be 1..40 characters long!"));
  EXPECT_THAT(analytics.engineEvents, ElementsAre(AnalyticsEvent{name, {{"message", text}}}));
  // The engine gets the text whole; the cloud gets it without the leading space and cut to 100
  // characters.
  EXPECT_THAT(analytics.cloudEvents, ElementsAre(AnalyticsEvent{name, {{"message", Repeated("ю", 100)}}}));

  ForgetEvents();
  // 2^40 needs more than 32 bits. The engine receives it as text, the cloud receives no event at
  // all.
  AnalyticsManager::Log(AnalyticsEvents::Custom, "big", std::int64_t{1} << 40);
  EXPECT_TRUE(log.TakeError("does not fit 32 bits"));
  // On this platform the start event reaches neither backend, so the lists below hold nothing from
  // it.
  Platform::Device().platform = Platform::RuntimePlatform::LinuxPlayer;
  AnalyticsManager::LogStartApplication();
  EXPECT_THAT(analytics.engineEvents, ElementsAre(AnalyticsEvent{"Custom", {{"big", "1099511627776"}}}));
  EXPECT_THAT(analytics.cloudEvents, IsEmpty());
}

TEST_F(Cloud, OnlyLogEventReadsFieldsOutOfItsText) {
  Boot();
  ForgetEvents();
  // An empty text adds no field. Log keeps "a:1" whole as the message, where LogEvent makes it a
  // field with the number 1.
  AnalyticsManager::Log("Plain", "");
  AnalyticsManager::Log("Plain", "a:1");
  AnalyticsManager::LogEvent("Parsed", "a:1");
  AnalyticsManager::LogEvent("Parsed", "");
  EXPECT_THAT(analytics.engineEvents,
              ElementsAre(AnalyticsEvent{"Plain", {}}, AnalyticsEvent{"Plain", {{"message", "a:1"}}},
                          AnalyticsEvent{"Parsed", {{"a", std::int64_t{1}}}}, AnalyticsEvent{"Parsed", {}}));
  EXPECT_EQ(analytics.cloudEvents, analytics.engineEvents);
}

TEST_F(Cloud, SceneChangesAreScreenEventsThatTheCloudSamples) {
  AddScene("Game");
  Boot();
  ForgetEvents();
  RunSeconds(5.f);  // Until the ads layer is up, which leaving "Game" consults.
  SetScreenSampling(1);
  // The mode is appended to the scene name, which gives "Game_2".
  AnalyticsManager::game_mode = 2;
  SwitchTo("Game");
  // One in a million: the engine still sees this change, the cloud does not.
  SetScreenSampling(1'000'000);
  SwitchTo("MainMenu");
  // The listener gets the name by reference. Emptying it drops the event for both backends.
  AnalyticsManager::OnScreenViewLog.Add([](std::string& screen, const Scene&) { screen.clear(); });
  SwitchTo("Game");
  EXPECT_THAT(analytics.engineEvents, ElementsAre(AnalyticsEvent{"LogScreen", {{"screen", "Game_2"}}},
                                                  AnalyticsEvent{"LogScreen", {{"screen", "MainMenu_2"}}}));
  EXPECT_THAT(analytics.cloudEvents,
              ElementsAre(AnalyticsEvent{"screen_view", {{"screen_class", "game.scene"}, {"screen_name", "Game_2"}}}));
}

TEST_F(Cloud, RemoteValuesArriveLaterAndBadOnesGiveTheDefault) {
  remote.published = {{"cars", "7"},
                      {"huge", "99999999999"},
                      {"list", "[1]"},
                      {"levels", R"({"b": 2, "a": 0.5, "c": 18446744073709551615})"}};
  int updates = 0;
  RemoteConfig::Update([&] { ++updates; });
  EXPECT_FALSE(RemoteConfig::IsUpdated());
  ASSERT_TRUE(RunUntil([&] { return updates == 1; }));
  // Once the values are there, the callback runs inside the call, before any frame.
  RemoteConfig::Update([&] { ++updates; });
  EXPECT_EQ(updates, 2);

  const RemoteConfig::Dictionary fallback{{"fallback"}};
  EXPECT_EQ(RemoteConfig::GetInt("cars", 1), 7);
  // The number does not fit an int, so the default is returned rather than a wrapped value.
  EXPECT_EQ(RemoteConfig::GetInt("huge", 1), 1);
  EXPECT_EQ(RemoteConfig::GetDictionary("levels"),
            (RemoteConfig::Dictionary{{"b", std::int64_t{2}}, {"a", 0.5}, {"c", 18446744073709551615.}}))
      << "a whole number beyond 64 bits with a sign is the nearest real, never one that has wrapped round";
  EXPECT_EQ(RemoteConfig::GetDictionary("list", fallback), fallback);
  // A key that is not set gives nullopt even with a fallback, while a value that is not a
  // dictionary gives the fallback.
  EXPECT_EQ(RemoteConfig::GetDictionary("unset", fallback), std::nullopt);
  // The last argument turns the fallback into an exception.
  EXPECT_ANY_THROW(RemoteConfig::GetDictionary("list", fallback, true));
}

TEST_F(Cloud, ASceneChangeThatWaitsForRemoteValuesGoesOnOffline) {
  GoOffline();
  // Registered before the start, so that the first scene change has to wait for it. Offline the
  // wait must still end, and the values then count as updated.
  RemoteConfig::UpdateWhileSceneLoading();
  EXPECT_TRUE(SceneLoaderBase::IsResourcesAreWaiting());
  Boot();
  EXPECT_TRUE(RemoteConfig::IsUpdated());
}

TEST_F(Cloud, ADesktopKnowsNoRemoteValue) {
  Platform::Device().platform = Platform::RuntimePlatform::LinuxPlayer;
  remote.published = {{"name", "remote"}};
  EXPECT_EQ(RemoteConfig::GetString("name", "default"), "default");
  // Nothing was requested: on a desktop the values count as updated from the beginning, and the
  // published one is ignored.
  EXPECT_TRUE(RemoteConfig::IsUpdated());
  EXPECT_THROW(RemoteConfig::GetBool("name", false, true), std::out_of_range);
}

TEST_F(Cloud, AFailedReviewOpensTheStorePageAndEitherWayThePanelCloses) {
  Boot();
  auto& review = Platform::AppReview::Replace<Platform::LocalAppReview>();
  std::vector<std::string> links;
  // The comma operator stores the link and then returns true, which tells the caller that it was
  // opened.
  Platform::Device().linkOpener = [&](const std::string& url) { return links.push_back(url), true; };
  for (const bool completes : {true, false}) {
    review.completes = completes;
    int answers = 0;
    InAppReview::Launch([&] { ++answers; });
    EXPECT_TRUE(WarningPanel::IsShown());
    RunSeconds(1.f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(WarningPanel::IsShown());
  }
  // A single link after two rounds, so only the round that did not complete opened the store page.
  EXPECT_THAT(links, ElementsAre(testing::StartsWith("market://details?id=com.lumo.drivo")));
}

// Keeps the listener so that the test can play the store's part, or throws as a store that cannot
// be reached.
struct ScriptedUpdate : Platform::AppUpdate {
  void Check(Listener given) override {
    if (isBroken) throw std::runtime_error("no store");
    listener = std::move(given);
  }
  Listener listener;
  bool isBroken = false;
};

TEST_F(Cloud, AnUpdateHoldsTheFirstSceneChangeUntilItIsCancelled) {
  const auto& store = Platform::AppUpdate::Replace<ScriptedUpdate>();
  StartApplication();
  const auto update = SceneLoaderBase::FindLoadable<InAppUpdateLoadable>();
  RunSeconds(3.f);
  // The store has not answered yet, so the first scene change is still held after three seconds.
  EXPECT_EQ(SceneManager::Active().Name(), "InitScene");

  // A total of zero must give progress 0 and not a division by zero.
  store.listener.downloadBegan(0);
  store.listener.downloadProgressed(512);
  EXPECT_EQ(update->Progress(), 0.f);
  store.listener.downloadBegan(2048);
  store.listener.downloadProgressed(512);
  // 512 of 2048 bytes is a quarter, shown as 0.5 of 2 Kb.
  EXPECT_EQ(update->Progress(), 0.25f);
  EXPECT_EQ(update->GetProgressBytesString(), "0.5/2 Kb");

  // Calls the listener from another thread, as a store may. The join makes sure that the call has
  // ended before the transition is run on.
  std::jthread(store.listener.skipped).join();
  FinishTransition();
  EXPECT_EQ(SceneManager::Active().Name(), "MainMenu");
}

TEST_F(Cloud, AFailingUpdateCheckLetsTheFirstSceneChangeGoOn) {
  // Set before Boot, because the check is made during the start. The exception must end up in the
  // log and not hold the scene.
  Platform::AppUpdate::Replace<ScriptedUpdate>().isBroken = true;
  Boot();
  EXPECT_TRUE(log.TakeError("Check app version"));
  EXPECT_EQ(SceneManager::Active().Name(), "MainMenu");
}

}  // namespace
