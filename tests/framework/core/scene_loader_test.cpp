/*
 * Exercises a scene change from outside: the screen darkens, queued loadables run, an offer may
 * lead to its own scene first, the target loads and the screen clears. The tests hand small offers
 * and loadables to the loader's static interface, start a transition, advance time and then
 * compare the current scene, the recorded progress and the logged errors. Callbacks inside the
 * loadables check what holds in the middle of a transition, which a test cannot see once it has
 * finished. The last tests cover the fade, the offer registration and the loadable helpers by
 * themselves.
 */
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/events/ads_interop.h"
#include "framework/core/events/pause_manager.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/scenes/loadables/loadable_async_operation.h"
#include "framework/core/scenes/loadables/loadable_object.h"
#include "framework/core/scenes/offers/scene_offer_base.h"
#include "framework/core/scenes/offers/sleepless_scene_base_offer.h"
#include "framework/engagement/ads/ads_manager.h"
#include "platform/device.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace Lumo;
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::FloatEq, testing::Ge,
    testing::HasSubstr, testing::IsEmpty, testing::Le;
using Loader = SceneLoaderBase;
namespace Ads = ADS::AdsInterop;

// Offer whose answer a test picks through reply before the transition starts. Here it comes up on
// the way out of MainMenu, and in a simulated transition that is named Panel.
class Interlude final : public SceneOfferBase {
 public:
  int Priority() const override { return 50; }
  SceneNames ScenesList() const override { return {"MainMenu", "Panel"}; }
  std::string OfferScene() const override { return "Interlude"; }
  OfferReply OnShow(const std::string&) override { return reply; }

  OfferReply reply = OfferReply::ShownNoAds;
};

/// Takes a second. It does not inherit the safeguards of `LoadableObject`.
class Download final : public ILoadable {
 public:
  std::string Identifier() const override { return "download"; }
  bool IsDone() const override { return isDone; }
  // Throws std::bad_optional_access when progress is empty, which is how a test gets a loadable
  // that cannot tell its progress.
  float Progress() const override { return progress.value(); }
  std::string GetProgressBytesString() const override { return {}; }
  void Dispose() override { isDone = true; }
  Routine GetEnumerator() override {
    // Counted before the wait, so a download that is interrupted or fails still shows as one run.
    ++runs;
    co_await RealSeconds(1.f);
    // Runs before isDone is set. An onEnd that throws therefore leaves IsDone() false, and the
    // loader has to drop the download for some other reason than being done.
    onEnd();
    isDone = true;
  }

  Action<> onEnd;
  std::optional<float> progress = 0.5f;
  int runs = 0;
  bool isDone = false;
};

// Counterpart of Download that does derive from LoadableObject, so its work sits in GetInstruction
// and the base class drives it.
class Job final : public LoadableObject {
 public:
  // The name goes to the base class, whose IsValidURL() judges it, so the address test passes
  // addresses here.
  explicit Job(std::string name = "job", bool fails = false) : LoadableObject(std::move(name)), _fails(fails) {}
  float Progress() const override { return 0.f; }

  int runs = 0;

 private:
  Routine GetInstruction() override {
    ++runs;
    co_await RealSeconds(1.f);
    if (_fails) throw std::runtime_error("job failed");
  }

  bool _fails;
};

// Fixture with two extra scenes, booted to MainMenu. It counts the loads of Game and collects the
// reported progress.
class SceneLoaderTest : public FrameworkTest {
 protected:
  void SetUp() override {
    AddScene("Game", [this] { ++gameLoads; });
    AddScene("Interlude");
    Boot();
    // Until the advertising layer is set up, its offer answers with an error line.
    ASSERT_TRUE(RunUntil([] { return AdsManager::Current() != nullptr; }));
    // Subscribed after the boot, so progress holds no values from the start-up and a test can
    // compare the whole list.
    Loader::OnLoadProgressChange.Add([this](float value) { progress.push_back(value); });
  }

  // Opacity of the cover: 1 is a fully covered screen, 0 a clear one.
  static float FadeAlpha() { return ServiceFade::Instance()->gameObject.Get<CanvasGroup>()->Alpha(); }
  static std::string Scene() { return Loader::GetCurrentSceneName(); }

  int gameLoads = 0;
  std::vector<float> progress;
};

TEST_F(SceneLoaderTest, ChangesSceneBehindACoveredScreen) {
  std::vector<float> alphas;
  Loader::OnScreenObscured.Add([&] { alphas.push_back(FadeAlpha()); });
  SceneManager::OnSceneLoaded.Add([&](const std::string&) { alphas.push_back(FadeAlpha()); });
  SwitchTo("Game");
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");
  // One value comes from the covered event and one from the scene load. Both must be exactly 1, or
  // the player would see the scenes being exchanged.
  EXPECT_THAT(alphas, ElementsAre(1.f, 1.f));
  // With nothing queued these four values are the complete sequence. FloatEq allows for rounding
  // in the last bits of 0.95, the others must match exactly.
  EXPECT_THAT(progress, ElementsAre(0.01f, 0.05f, FloatEq(0.95f), 1.f));
}

TEST_F(SceneLoaderTest, RefusesBadTargetsASecondTransitionAndAUsedOne) {
  // "None" is also what the loader gives as the current scene while an empty one is in between, so
  // it cannot serve as a target.
  for (const char* target : {"", "None"}) {
    EXPECT_EQ(Loader::SwitchToScene(target), nullptr);
    EXPECT_TRUE(log.TakeError("Switch to Null scene is impossible!"));
  }
  const auto running = Loader::SwitchToScene("Game");
  // A second request returns the running transition, not null, and leaves its target alone: the
  // scene reached below is Game, not Interlude.
  EXPECT_EQ(Loader::SwitchToScene("Interlude"), running);
  EXPECT_TRUE(log.TakeError("There is still a transition"));
  FinishTransition();
  EXPECT_EQ(Scene(), "Game");
  // The handle is still held after its transition has finished, but it cannot be started again.
  EXPECT_EQ(Loader::ApplyTransition(running), nullptr);
  EXPECT_TRUE(log.TakeError("cannot be reused"));
}

TEST_F(SceneLoaderTest, OfferRedirectsAfterTheLoadablesAndThenResumesTheTarget) {
  const auto offer = std::make_shared<Interlude>();
  const auto download = std::make_shared<Download>();
  // The old scene must still be current when the download ends, which shows that loadables run
  // before any scene is exchanged.
  download->onEnd = [] { EXPECT_EQ(Scene(), "MainMenu"); };
  Loader::AddOffer(offer);
  Loader::AddLoadable(download);

  SwitchTo("Game");
  EXPECT_EQ(Scene(), "Interlude");
  EXPECT_EQ(download->runs, 1);
  EXPECT_THAT(progress, Contains(0.5f));
  EXPECT_EQ(Loader::GetSuspendedSceneName(), "Game");

  // Completing the offer resumes the suspended target. The scene in between leaves no trace in the
  // history: the previous scene is MainMenu, not Interlude.
  offer->OnComplete();
  FinishTransition();
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");

  SwitchTo("MainMenu");
  SwitchTo("Game");
  EXPECT_EQ(Scene(), "Game") << "too soon to be shown again";
  SwitchTo("MainMenu");
  // Once default_interval has gone by, the same way out of MainMenu brings the offer up again.
  RunSeconds(SceneOfferBase::default_interval);
  SwitchTo("Game");
  EXPECT_EQ(Scene(), "Interlude");
}

TEST_F(SceneLoaderTest, AdvertHoldsTheLoadUntilItCloses) {
  const auto offer = std::make_shared<Interlude>();
  // With this reply the loader waits for an advert before it loads anything.
  offer->reply = OfferReply::ShowWithAds;
  Loader::AddOffer(offer);
  Loader::SwitchToScene("Game");
  RunSeconds(1.f);
  Ads::SetFullscreenAdVisible(true);
  RunSeconds(1.f);
  // Two seconds have passed and not even the first value, 0.01, has been reported, because the
  // flag is still up.
  EXPECT_THAT(progress, IsEmpty());
  Ads::SetFullscreenAdVisible(false);
  FinishTransition();
}

TEST_F(SceneLoaderTest, UnknownSceneFallsBackToTheFirstAndWithoutThatSaysSo) {
  SwitchTo("Game");
  SwitchTo("Nowhere");
  EXPECT_EQ(Scene(), "MainMenu");

  // Now the fallback has no scene either, so the player gets a warning panel and the log an error.
  LumoSettings::Settings().first_scene_name = "Gone";
  Loader::SwitchToScene("Nowhere");
  RunSeconds(1.f);
  EXPECT_TRUE(log.TakeError("First scene Gone are not found."));
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(SceneLoaderTest, GateHoldsTheSceneAndMinimumDurationOnlyTheFadeBack) {
  const auto transition = Loader::SwitchToScene("Game", 0.f);
  // Two separate holds: the gate keeps the new scene from becoming active, the duration sets the
  // earliest end of the whole transition.
  transition->AllowSceneActivation(false).AnimationDuration(3.f);
  RunSeconds(1.f);
  EXPECT_EQ(Scene(), "MainMenu");
  transition->AllowSceneActivation();
  // Time counts from the start of the transition: 1 + 1.8 = 2.8 seconds is short of the 3, so Game
  // is already active but the loader is still busy. Another 0.4 makes 3.2 and it is done.
  RunSeconds(1.8f);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_TRUE(Loader::IsLoadingLevel());
  RunSeconds(0.4f);
  EXPECT_FALSE(Loader::IsLoadingLevel());
}

TEST_F(SceneLoaderTest, SimulatedTransitionRunsWhilePausedAndCallsBackCoveredAndIdle) {
  // Pausing sets the time scale to 0, so a transition that counted scaled time would never end.
  // The scale must still be 0 afterwards.
  PauseManager::SetPause(true);
  int calls = 0;
  // At this moment the loader already counts as idle although the screen is still covered, so the
  // callback may start a transition of its own without being refused.
  const auto onCovered = [&] {
    ++calls;
    EXPECT_FALSE(Loader::IsLoadingLevel());
    EXPECT_GT(FadeAlpha(), 0.9f);
  };
  // With no advert to show, the flag goes from false to false at the next frame.
  const auto showNoAdvert = [] { NextFrameCall::Add([] { Ads::SetFullscreenAdVisible(false); }); };
  Loader::AddLoadable(std::make_shared<Download>());
  Loader::SimulateTransition(onCovered, showNoAdvert);
  FinishTransition();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Time::Scale(), 0.f);
  EXPECT_FALSE(Loader::IsResourcesAreWaiting());
}

TEST_F(SceneLoaderTest, SimulatedTransitionWaitsForNoAdvertOfADestroyedOwner) {
  GameObject& owner = GameObject::Create("Panel");
  // The second action belongs to the owner. Once that is destroyed the action cannot report an
  // advert, so waiting for one would never end; the point of the test is that the transition
  // finishes.
  Loader::SimulateTransition(Action<>(), Action<>(&owner, [] {}));
  Destroy(owner);
  FinishTransition();
}

TEST_F(SceneLoaderTest, NamedSimulationShowsTheOffersSceneOnTop) {
  const auto offer = std::make_shared<Interlude>();
  Loader::AddOffer(offer);
  // The Ref turns false if the object is destroyed, so it tells below whether MainMenu was kept
  // loaded underneath the offer's scene.
  const Ref<GameObject> furniture = GameObject::Create("Furniture");
  bool wasCalled = false;
  Loader::SimulateTransition("Panel", [&] { wasCalled = true; });
  RunSeconds(2.f);
  EXPECT_EQ(Scene(), "Interlude");
  EXPECT_TRUE(IsScreenClear());
  EXPECT_FALSE(wasCalled);

  offer->OnComplete();
  FinishTransition();
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_TRUE(furniture);
  EXPECT_TRUE(wasCalled);
}

TEST_F(SceneLoaderTest, ViaEmptyUnloadsTheOldSceneFirst) {
  const auto download = std::make_shared<Download>();
  // Unlike in a plain switch, the old scene is gone by the time the loadables run. It is still
  // given as the previous scene at the end.
  download->onEnd = [] { EXPECT_EQ(Scene(), "None"); };
  Loader::AddLoadable(download);
  Loader::SwitchViaEmpty("Game");
  FinishTransition();
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");
}

TEST_F(SceneLoaderTest, StoppedTransitionDoesNothingMore) {
  // Stops at once, shortly after the start and after a second. The four seconds that follow
  // outlast the one-second download, so a transition that was still alive would load Game and
  // raise gameLoads.
  for (const float stopAfter : {0.f, 0.2f, 1.f}) {
    SCOPED_TRACE(stopAfter);
    Loader::AddLoadable(std::make_shared<Download>());
    Loader::SwitchToScene("Game");
    RunSeconds(stopAfter);
    TransitionHandler::Stop();
    RunSeconds(4.f);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_TRUE(IsScreenClear());
  }

  // The advert action does nothing, so the transition is left waiting for the flag. Changing the
  // flag after the stop must not wake it and reach the failing callback.
  Loader::SimulateTransition([] { ADD_FAILURE(); }, [] {});
  RunSeconds(1.f);
  TransitionHandler::Stop();
  Ads::SetFullscreenAdVisible(false);

  // Stops a load that is held at its gate. The next switch must still get through, and a count of
  // one shows that no earlier stopped transition loaded Game after all.
  Loader::SwitchToScene("Interlude")->AllowSceneActivation(false);
  RunSeconds(4.f);
  TransitionHandler::Stop();
  SwitchTo("Game");
  EXPECT_EQ(gameLoads, 1);
}

TEST_F(SceneLoaderTest, LoadableThatThrowsIsLoggedOnceAndDropped) {
  const auto download = std::make_shared<Download>();
  download->onEnd = [] { throw std::runtime_error("download failed"); };
  const auto job = std::make_shared<Job>("job", true);
  // Queues the job without a call to AddLoadable.
  job->LoadOnZeroScene();
  Loader::AddLoadable(download);
  SwitchTo("Game");
  EXPECT_EQ(download->runs, 1);
  EXPECT_EQ(job->runs, 1);
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("job failed"), HasSubstr("download failed")));
}

TEST_F(SceneLoaderTest, LoadableThatCannotTellItsProgressIsDroppedToo) {
  const auto download = std::make_shared<Download>();
  download->progress.reset();
  // The download is dropped for its missing progress before its second is up, so its routine must
  // not get as far as onEnd. The extra second below gives a routine left running the time to do
  // so.
  download->onEnd = [] { ADD_FAILURE(); };
  Loader::AddLoadable(download);
  SwitchTo("Game");
  RunSeconds(1.f);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_TRUE(log.TakeError("Loadable"));
}

TEST_F(SceneLoaderTest, LoadableQueuedLateIsRunByThisTransitionOrTheNext) {
  // Tries the moments just after the first loadable ends, frame by frame, when the loader is
  // moving on from its queue. Whichever transition picks the late one up, it must run once,
  // neither lost nor repeated.
  for (int framesLate = 0; framesLate < 6; ++framesLate) {
    const auto first = std::make_shared<Download>();
    const auto late = std::make_shared<Download>();
    Loader::AddLoadable(first);
    Loader::SwitchToScene("Game", 0.f);
    ASSERT_TRUE(RunUntil([&] { return first->isDone; }));
    RunFrames(framesLate);
    Loader::AddLoadable(late);
    FinishTransition();
    SwitchTo("MainMenu");
    EXPECT_EQ(late->runs, 1) << framesLate;
  }
}

TEST_F(SceneLoaderTest, ProgressStaysANumberWhenTheQueueIsEmptiedUnderIt) {
  const auto download = std::make_shared<Download>();
  download->progress = 0.f;
  Loader::AddLoadable(download);
  Loader::SwitchToScene("Game", 0.f);
  RunSeconds(0.3f);
  // Empties the queue while its progress is being averaged, where a division by a count of zero
  // would give NaN.
  Loader::RemoveLoadable("download");
  RunSeconds(0.3f);
  download->progress = std::nanf("");
  FinishTransition();
  // Comparisons with NaN are false, so this fails on NaN as well as on values outside 0 to 1.
  EXPECT_THAT(progress, Each(AllOf(Ge(0.f), Le(1.f))));
}

TEST_F(SceneLoaderTest, LoadableTiedToASceneWaitsForIt) {
  const auto job = std::make_shared<Job>();
  // Queues the job for Game alone: the switch to Interlude leaves it waiting.
  job->SetNecessaryFor({"Game"});
  SwitchTo("Interlude");
  EXPECT_EQ(job->runs, 0);
  SwitchTo("Game");
  EXPECT_TRUE(job->IsDone());
  SwitchTo("MainMenu");
  EXPECT_EQ(Loader::FindOffer<Job>(), nullptr);
}

TEST_F(SceneLoaderTest, OperationCallsBackWhenItEndsOrAtOnceWhenItHas) {
  int calls = 0;
  const auto count = [&](const AsyncOperation&) { ++calls; };
  const SceneOperation load = SceneManager::LoadAsync("Game");
  const auto loadable = LoadableExtensions::OnComplete(load, count);
  EXPECT_FALSE(loadable->IsDone());
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  // The operation has ended by now, so the callback comes during the call itself and the loadable
  // is done from the start.
  EXPECT_TRUE(LoadableExtensions::OnComplete(load, count)->IsDone());
  EXPECT_EQ(calls, 2);
}

class Sleepless final : public SleeplessSceneBaseOffer {
  SceneNames ScenesList() const override { return {"Game"}; }
};

TEST_F(FrameworkTest, MarkedOfferIsCreatedByTheFirstTransition) {
  // Only the type is registered here; the test never makes an instance. After the boot the timeout
  // is still 60, and entering Game removes it.
  InitializeSceneOfferAttribute::Mark<Sleepless>();
  AddScene("Game");
  Boot();
  EXPECT_EQ(Platform::SleepTimeout(), 60);
  SwitchTo("Game");
  EXPECT_EQ(Platform::SleepTimeout(), std::nullopt);
}

TEST_F(FrameworkTest, InterruptedFadeCallsBackAtOnceAndTheNextTakesItsFullTime) {
  struct Listener final : IFadeCallbackReceiver {
    void OnScreenBeganToGetDark() override { heard += "dark "; }
    void OnScreenBecameFullyVisible() override { heard += "visible"; }
    std::string heard;
  } listener;
  ServiceFade::AddReceiver(listener);
  // Adding the same receiver twice must not make it hear anything twice.
  ServiceFade::AddReceiver(listener);
  ServiceFade::FadeScreen(1.f, 1.f, [&] { listener.heard += "callback "; });
  RunSeconds(0.4f);
  // Interrupts the first fade at 0.4 of its second. Its callback comes at once, and the way back
  // takes a full second although less than half the darkness is left: not yet clear after 0.9,
  // clear after 1.1.
  ServiceFade::FadeScreen(0.f, 1.f);
  RunSeconds(0.9f);
  EXPECT_EQ(listener.heard, "dark callback ");
  RunSeconds(0.2f);
  EXPECT_EQ(listener.heard, "dark callback visible");
  EXPECT_TRUE(IsScreenClear());
}

TEST(Loadable, WritesBytesInTheUnitOfTheTotal) {
  // The total chooses the unit for both numbers: 3407872 / 1048576 = 3.25, so 1572864 is written
  // as 1.5. A total of 1000 is below 1024 and stays in bytes, and Gb is the largest unit, so 2^40
  // gives 1024 Gb.
  EXPECT_EQ(LoadableObject::BytesToString(1'572'864, 3'407'872), "1.5/3.25 Mb");
  EXPECT_EQ(LoadableObject::BytesToString(512, 1000), "512/1000 b");
  EXPECT_EQ(LoadableObject::BytesToString(128, 1024), "0.12/1 Kb");
  EXPECT_EQ(LoadableObject::BytesToString(1LL << 39, 1LL << 40), "512/1024 Gb");
  EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
}

TEST(Loadable, OnlyAWellFormedHttpsAddressIsValid) {
  EXPECT_TRUE(Job("https://host.example:8443/a/b.json?v=1").IsValidURL());
  // In turn: wrong scheme, no host, a path without a host, a space in the host, and no scheme at
  // all.
  for (const char* address : {"http://host.example/a", "https://", "https:///a", "https://a b/c", "Text/english"}) {
    EXPECT_FALSE(Job(address).IsValidURL()) << address;
  }
}

}  // namespace
