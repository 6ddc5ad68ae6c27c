/*
 * Exercises work that runs later or on notice: next-frame and delayed calls, smooth values,
 * events, and the application's pause, quit, key and orientation signals. Most handlers append a
 * letter to a shared string, so one comparison shows which of them ran, how often and in what
 * order. Time moves only through RunFrames and RunSeconds, which therefore stand between
 * scheduling and checking. Errors a test provokes are taken from the log by their text.
 */
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/deferred/delayed_call_handler.h"
#include "framework/core/deferred/do_smooth_instruction.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/events/ads_interop.h"
#include "framework/core/events/application_event_agent.h"
#include "framework/core/events/key_listener.h"
#include "framework/core/events/orientation_monitor.h"
#include "framework/core/events/pause_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace Lumo;
using testing::ElementsAre, testing::FloatNear, testing::Pointwise;

class DeferredWorkTest : public FrameworkTest {
 protected:
  // The action refers to the fixture, so it must not run after the test. Where identity matters,
  // as for Remove and AddOneTimeCall, keep the result in a variable and pass that same action
  // again.
  Action<> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  std::string notes;
};

TEST_F(DeferredWorkTest, NextFrameQueueRunsInOrderOnceAndSurvivesAFailure) {
  // The queue must not depend on game time, so it is tested with time stopped.
  Time::SetScale(0.f);
  const Action<> a = Note('a');
  NextFrameCall::Add(a);
  NextFrameCall::Add([] { throw std::runtime_error("boom"); });
  // A call added while the queue runs waits for the next frame, which is why b is missing after
  // the first one.
  NextFrameCall::Add([this] { NextFrameCall::Add(Note('b')); });
  NextFrameCall::Add(a);
  // The same action is already waiting, so this adds nothing, whereas the plain Add above accepts
  // the duplicate.
  NextFrameCall::AddOneTimeCall(a);
  NextFrameCall::Add(nullptr);
  RunFrames(1);
  EXPECT_EQ(notes, "aa");
  RunFrames(2);
  EXPECT_EQ(notes, "aab");
  EXPECT_TRUE(log.TakeError("NextFrameCall runtime_error - boom"));
  EXPECT_TRUE(log.TakeError("Please remove call to empty Action"));
}

TEST_F(DeferredWorkTest, OtherThreadsOnlyEnqueue) {
  // A default id stands for no thread, so the comparison at the end cannot pass unless the call
  // has run.
  std::thread::id ranOn;
  std::thread([&] { NextFrameCall::Add([&] { ranOn = std::this_thread::get_id(); }); }).join();
  // Adding from another thread must not create the instance; the call waits until the application
  // starts and then runs on the main thread.
  EXPECT_FALSE(NextFrameCall::Instance());
  StartApplication();
  RunFrames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DeferredWorkTest, DelayedCallsEndWithTheSceneUnlessUndestroyable) {
  AddScene("Game", [this] { DelayedCallHandler::DelayedCall(Note('n'), 0.1f); });
  Boot();
  // Belongs to the scene that is about to be left, so x must never appear; the calls marked true
  // outlive the switch.
  DelayedCallHandler::DelayedCall(Note('x'), 2.f);
  DelayedCallHandler::DelayedCall(Note('r'), 2.f, true);
  DelayedCallHandler::DelayedCallScaled(Note('s'), 1.f, true);
  Time::SetScale(0.f);
  SwitchTo("Game");
  // Time is stopped, so n and r come due on real time, and the scaled call does not advance until
  // the scale is 1 again.
  RunSeconds(2.f);
  EXPECT_EQ(notes, "nr");
  Time::SetScale(1.f);
  RunSeconds(1.1f);
  EXPECT_EQ(notes, "nrs");
}

TEST_F(DeferredWorkTest, RepeatingCallGoesOnUntilStopped) {
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note('x'), 0.f, false), std::invalid_argument);
  const RoutineHandle handle = DelayedCallHandler::InvokeRepeating(Note('a'), 1.f, false);
  // Calls come after 1, 2 and 3 seconds, none at the start. The odd half second keeps the check
  // away from the moment of a call.
  RunSeconds(3.5f);
  DelayedCallHandler::StopDelayedCall(handle);
  RunSeconds(2.f);
  EXPECT_EQ(notes, "aaa");
}

TEST_F(DeferredWorkTest, SmoothValueReportsEachRun) {
  struct Case {
    float frames;
    int loops;
    bool yoyo;
    std::vector<float> values;
    bool from = false;
  };
  // Over two frames a run reports 5 and 10; yoyo sends every second run back, and From reverses
  // the direction, giving 5 and 0. A run without duration reports just its end value, and there a
  // single run with From still gives 10.
  const Case cases[] = {{2.f, 1, false, {5, 10}},        {2.f, 3, true, {5, 10, 5, 0, 5, 10}},
                        {2.f, 2, false, {5, 10, 5, 10}}, {0.f, 1, false, {10}},
                        {0.f, 3, true, {10, 0, 10}},     {0.f, 2, false, {10, 10}},
                        {2.f, 1, false, {5, 0}, true},   {0.f, 1, false, {10}, true}};
  for (const Case& each : cases) {
    std::vector<float> values;
    notes.clear();
    DoSmoothInstruction smooth(0.f, 10.f, each.frames * Time::kFrameSeconds, [&](float now) { values.push_back(now); });
    if (each.from) smooth.From();
    CoroutineHandler::Start(smooth.SetUnscaleTime(true).SetLoop(each.loops, each.yoyo).OnComplete(Note('!')).Run(),
                            false);
    // The longest case takes 3 * 2 = 6 frames, so the routine is over before the objects it refers
    // to leave scope. Completion is noted once, not once per loop.
    RunFrames(10);
    EXPECT_THAT(values, Pointwise(FloatNear(1e-4f), each.values));
    EXPECT_EQ(notes, "!");
  }
}

TEST_F(DeferredWorkTest, SecondAgentRemovesItselfAndALostOneIsMadeAgain) {
  const Ref<CoroutineHandler> first = CoroutineHandler::CheckAgent();
  const Ref<CoroutineHandler> second = GameObject::Create("Stray").Add<CoroutineHandler>();
  // The container refuses to be destroyed and logs that instead.
  CoroutineHandler::Destroy(ServiceContainer::CheckContainer());
  RunFrames(1);
  EXPECT_TRUE(log.TakeError("It is impossible to destroy a service container!"));
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);

  Destroy(first->gameObject);
  RunFrames(1);
  // The only agent is gone, so the call has to make a new one to run on.
  DelayedCallHandler::DelayedCall(Note('a'), 0.f, true);
  RunFrames(2);
  EXPECT_EQ(notes, "a");
}

TEST_F(DeferredWorkTest, SafeEventHoldsHandlersOnceAndDropsOneThatThrows) {
  SafeEvent<> event;
  const Action<> a = Note('a');
  event.Add(a);
  event.Add([] { throw std::runtime_error("boom"); });
  event.Add(Note('b'));
  // Already held, so a keeps its first place and is not called twice per Invoke.
  event.Add(a);
  event.Invoke();
  EXPECT_TRUE(log.TakeError("SafeEvent runtime_error - boom"));
  // The handler that threw has been dropped, so this run repeats a and b without a second error.
  event.Invoke();
  EXPECT_EQ(notes, "abab");
}

TEST_F(DeferredWorkTest, SafeEventMayBeChangedByItsHandlers) {
  SafeEvent<> event;
  const Action<> c = Note('c');
  event.Add([&] {
    event.Remove(c);
    event.Add(Note('d'));
  });
  event.Add(Note('b'));
  event.Add(c);
  // Changes take effect within the running call: c is removed before its turn, and d is called
  // although it was added on the way.
  event.Invoke();
  EXPECT_EQ(notes, "bd");

  event.InvokeAndClear();
  // Three handlers were held and the first adds another during the call. Clearing takes the three
  // and leaves the newcomer.
  EXPECT_EQ(event.Count(), 1);
}

TEST_F(DeferredWorkTest, TheAdRecordRaisesChangesOnlyAndTheFullscreenFlagAlways) {
  using namespace ADS;
  const Action<AdTypeFlags> kinds = [this](AdTypeFlags enabled) { notes += fmt::format("k{}", int(enabled)); };
  AdsInterop::OnEnabledAdsChanged.Add(kinds);
  AdsInterop::OnEnabledAdsChanged.Add(kinds);
  AdsInterop::OnMuteSoundsChanged.Add([this](bool mute) { notes += mute ? "M" : "m"; });
  AdsInterop::OnFullscreenAdVisibilityChanged.Add([this](bool visible) { notes += visible ? "F" : "f"; });
  EXPECT_EQ(AdsInterop::enabledAdsChange.Count(), 1);

  EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Small | AdTypeFlags::Interstitial, AdTypeFlags::None),
            AdTypeFlags::None);
  EXPECT_EQ(AdsInterop::supportedAds, AdTypeFlags::Small | AdTypeFlags::Interstitial);
  // Rewarded is not among the supported kinds, so the enabled set stays empty and nothing is
  // raised. Sound was not muted either, and only the fullscreen flag reports a repeated value.
  AdsInterop::SetEnabledAds(AdTypeFlags::Rewarded);
  AdsInterop::SetMuteSounds(false);
  AdsInterop::SetFullscreenAdVisible(false);
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_EQ(notes, "ff");

  AdsInterop::SetMuteSounds(true);
  // Only the supported part remains, Interstitial, whose value is the 2 in k2.
  AdsInterop::SetEnabledAds(AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
  // One Remove is enough although the handler was added twice, so the change to None goes unheard.
  AdsInterop::OnEnabledAdsChanged.Remove(kinds);
  AdsInterop::SetEnabledAds(AdTypeFlags::None);
  EXPECT_EQ(notes, "ffMk2");
  EXPECT_EQ(AdsInterop::enabledAdsFlags, AdTypeFlags::None);
  EXPECT_TRUE(AdsInterop::muteSoundsField);
  EXPECT_FALSE(AdsInterop::fullscreenAdVisibleField);
  EXPECT_EQ(AdsInterop::mutedSoundsChange.Count() + AdsInterop::fullscreenAdVisibilityChanged.Count(), 2);
}

TEST_F(FrameworkTest, BackgroundPausesUnlessTheGameHasPausedItselfOrAnAdvertShows) {
  Boot();
  std::vector<bool> heard;
  PauseManager::OnPause.Add([&](bool paused) { heard.push_back(paused); });
  NotifyApplicationPause(true);
  EXPECT_TRUE(AudioListener::IsPaused());
  NotifyApplicationPause(false);
  EXPECT_EQ(Time::Scale(), 1.f);

  ADS::AdsInterop::SetFullscreenAdVisible(true);
  // While an advert shows, going to the background must not pause the game, or it would still be
  // paused after the advert closes.
  NotifyApplicationPause(true);
  ADS::AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_FALSE(PauseManager::IsPaused());

  PauseManager::SetPause(true);
  NotifyApplicationPause(true);
  // The game paused itself, so returning from the background must neither end that pause nor
  // report anything.
  NotifyApplicationPause(false);
  EXPECT_THAT(heard, ElementsAre(true, false, true));

  // A scale set by someone else does not hold during a pause: within a few frames it is back at 0.
  Time::SetScale(1.f);
  RunFrames(3);
  EXPECT_EQ(Time::Scale(), 0.f);
}

TEST_F(FrameworkTest, QuitSavesWhatItsHandlersWrote) {
  ApplicationEventAgent::OnQuit.Add([] { Platform::Preferences::SetInt("last", 7); });
  NotifyApplicationQuit();
  // Reads the stored values again, so 7 is found only if saving came after the quit handlers.
  Platform::Preferences::Reload();
  EXPECT_EQ(Platform::Preferences::GetInt("last"), 7);
}

TEST_F(FrameworkTest, BackKeyIsNotReportedDuringATransition) {
  Boot();
  int presses = 0;
  KeyListener::AddKey(Key::Escape, [&](Key) { ++presses; });
  const auto pressBack = [] {
    for (const bool down : {true, false}) Input::Inject(Platform::KeyEvent{Key::Escape, down});
    RunFrames(3);
  };
  SceneLoaderBase::SwitchToScene("MainMenu");
  pressBack();
  FinishTransition();
  // The press made during the transition is lost, not delivered late.
  EXPECT_EQ(presses, 0);
  pressBack();
  // The listener outlives the scene change, and pressing and releasing count as one press.
  EXPECT_EQ(presses, 1);
}

TEST_F(DeferredWorkTest, TurnsAreReportedOnlyWhereTheScreenMayTurn) {
  // Added while turning to portrait is not allowed. It stays unheard even after the permission is
  // given, unlike the handler added afterwards.
  OrientationMonitor::OnOrientationChanged.Add(Note('x'));
  Platform::Device().autoRotation.portrait = true;
  OrientationMonitor::OnOrientationChanged.Add(Note('a'));
  for (const auto orientation : {Platform::Orientation::LandscapeRight, Platform::Orientation::Portrait}) {
    Platform::Device().orientation = orientation;
    RunFrames(3);
  }
  EXPECT_EQ(notes, "a");
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

}  // namespace
