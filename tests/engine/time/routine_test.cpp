/*
 * Runs coroutines on a host component that notes the frame number whenever it passes a mark, so
 * waits are measured in frames. At sixty frames a second, 0.1 seconds is 6 frames. The same host
 * covers nesting, stopping in mid-step, timed calls and exceptions.
 */
#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

using testing::ElementsAre;

namespace {

struct Host final : Component {
  void Mark() { marks.push_back(Time::FrameCount()); }
  void FixedUpdate() override { ++physicsSteps; }

  // Taken by value, because the coroutine outlives the caller's temporary.
  Routine MarkAround(Wait wait) {
    Mark();
    co_await wait;
    Mark();
  }
  Routine Nested() {
    co_await MarkAround(Seconds(0.5f));
    Mark();
    co_await StartRoutine(MarkAround(NextFrame()));
    Mark();
  }
  Routine CutShort(std::function<void()> cut) {
    // The length of this text, 38, is marked after the cut, which shows that the coroutine's
    // locals survive until its step ends.
    const std::string local = "a text long enough to live on the heap";
    co_await NextFrame();
    cut();
    marks.push_back(std::ssize(local));
    co_await NextFrame();
    Mark();
  }
  Routine Throw() {
    // Puts the throw in a later frame, outside the call that started the routine.
    co_await NextFrame();
    throw std::runtime_error("flat tyre");
  }
  Routine AwaitThrow() {
    co_await Throw();
    Mark();
  }

  std::vector<std::int64_t> marks;
  int physicsSteps = 0;
};

Host& NewHost() { return GameObject::Create("host").Add<Host>(); }

}  // namespace

TEST(Routine, WaitsLastTheirFramesOnTheirOwnClocks) {
  const struct {
    Wait wait;
    float timeScale;
    int frames;  // 0 for never.
  } cases[] = {{NextFrame(), 1.f, 1},   {Seconds(0.f), 1.f, 1},      {Seconds(0.1f), 1.f, 6}, {Seconds(0.1f), 0.5f, 12},
               {Seconds(0.1f), 0.f, 0}, {RealSeconds(0.1f), 0.f, 6}, {EndOfFrame(), 0.f, 1},  {PhysicsStep(), 0.f, 0}};
  for (const auto& [wait, timeScale, frames] : cases) {
    Time::SetScale(timeScale);
    Host& host = NewHost();
    host.StartRoutine(host.MarkAround(wait));
    RunFrames(30);
    // A wait that never ends leaves a single mark, so the difference is 0.
    EXPECT_EQ(host.marks.back() - host.marks.front(), frames);
  }
}

TEST(Routine, NestedOnesBeginInsideTheCall) {
  Host& host = NewHost();
  host.StartRoutine(host.Nested());
  EXPECT_THAT(host.marks, ElementsAre(0));
  RunSeconds(1.f);
  // The awaited routine marks frame 30 and its caller resumes at once, marks 30 and starts the
  // next one, which marks 30 and 31. A caller that awaits a started routine resumes a frame later,
  // at 32.
  EXPECT_THAT(host.marks, ElementsAre(0, 30, 30, 30, 31, 32));
  EXPECT_EQ(host.physicsSteps, 50);
}

TEST(Routine, OneThatStopsItselfFinishesItsStepAndNoMore) {
  const std::function<void(Host&)> cuts[] = {
      [](Host& host) { host.StopAllRoutines(); },
      [](Host& host) {
        host.gameObject.SetActive(false);
        // Active again before the step ends, yet the routine must not resume.
        host.gameObject.SetActive(true);
      },
  };
  for (const auto& cut : cuts) {
    Host& host = NewHost();
    host.StartRoutine(host.CutShort([&] { cut(host); }));
    RunFrames(5);
    EXPECT_THAT(host.marks, ElementsAre(38));
  }

  const Ref<Host> host = NewHost();
  const RoutineHandle handle = host->StartRoutine(host->CutShort([host] { Destroy(host->gameObject); }));
  RunFrames(5);
  // The host is gone, so its marks cannot be read and the handle is asked instead.
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, AnInactiveObjectRunsTimedCallsButNoRoutines) {
  Host& host = NewHost();
  host.gameObject.SetActive(false);
  EXPECT_FALSE(host.StartRoutine(host.MarkAround(NextFrame())));
  host.InvokeRepeating({&host, &Host::Mark}, 0.1f, 0.5f);
  RunSeconds(1.f);
  host.CancelInvoke({&host, &Host::Mark});
  RunSeconds(1.f);
  // The first call comes at 0.1 seconds, frame 6, the second 30 frames later. The third would be
  // at frame 66, after the cancel at 60.
  EXPECT_THAT(host.marks, ElementsAre(6, 36));
}

TEST(Routine, AFailureEndsItsCallersAndIsLoggedOnce) {
  LogCapture log;
  Host& host = NewHost();
  const RoutineHandle handle = host.StartRoutine(host.AwaitThrow());
  RunFrames(3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(host.marks.empty());
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("flat tyre")));
}
