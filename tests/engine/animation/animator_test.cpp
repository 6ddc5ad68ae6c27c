/*
 * Plays short clips on a car's child and checks that its position returns to rest however the
 * playing ends. HopAndLean supplies a controller with two layers, one started by a trigger and one
 * scrubbed by a parameter, and the tests run frames by the second to reach chosen moments. Clips
 * move the model relative to its rest pose, so an offset left behind shows up as a difference from
 * kRest. The last two tests do the same for a Director, which plays a timeline with cues.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/sequencer.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace {

const Vec3 kRest{0, 1, 0};

AnimationClip Hop() { return AnimationClip("hop", 1.f).Move("Model", {{0, kZero}, {0.5f, kUp}, {1, kZero}}); }

SharedController HopAndLean(std::function<void(GameObject&)> onLanded = {}) {
  const AnimationClip lean = AnimationClip("lean", 1.f).Move("Model", {{0, -kRight}, {1, kRight, Ease::Linear}});
  return std::make_shared<AnimatorController>(AnimatorController{{
      {.states = {{"Idle"}, {"Hop", Hop().Call(1.f, "Landed", std::move(onLanded))}},
       .transitions = {{.to = "Hop", .trigger = "hop"}, {.from = "Hop", .to = "Idle"}}},
      {.states = {{.name = "Lean", .clip = lean, .scrub = {{.parameter = "side", .lag = 0.f}}}}},
  }});
}

struct Animation : testing::Test {
  GameObject& car = GameObject::Create("Car");
  // Declared after `car`, which it is created from.
  Transform& model = car.CreateChild("Model", kRest).transform;
};

}  // namespace

TEST_F(Animation, LayersAddToTheRestPoseAndEventsFireOnce) {
  int landings = 0;
  Animator& animator = car.Add<Animator>(HopAndLean([&](GameObject&) { ++landings; }));
  animator.SetTrigger("hop");
  animator.SetFloat("side", 0.5f);
  RunSeconds(0.5f);
  EXPECT_TRUE(animator.CurrentState().IsName("Hop"));
  // At half time the hop adds 1 to the resting height of 1, while the lean adds 0.5 sideways.
  EXPECT_LT(Distance(model.LocalPosition(), {0.5f, 2, 0}), 1e-3f);
  animator.SetFloat("side", 0.f);
  RunSeconds(2.f);
  EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(model.LocalPosition(), kRest);
}

TEST_F(Animation, AnInterruptedClipLeavesNoOffsetBehind) {
  const std::function<void(Animator&)> interruptions[] = {
      [](Animator& animator) { animator.SetController(HopAndLean()); },
      [](Animator& animator) { animator.gameObject.SetActive(false); },
      [](Animator&) {},
  };
  for (const auto& interrupt : interruptions) {
    // The round before may have left the car inactive, and an inactive one would not animate.
    car.SetActive(true);
    Animator& animator = car.Add<Animator>(HopAndLean());
    animator.SetTrigger("hop");
    RunSeconds(0.5f);
    interrupt(animator);
    Destroy(animator);
    RunFrame();
    EXPECT_EQ(model.LocalPosition(), kRest);
  }
}

TEST_F(Animation, AnEventMayDeactivateTheAnimatedObject) {
  Animator& animator = car.Add<Animator>(HopAndLean([](GameObject& root) { root.SetActive(false); }));
  // Starts at 0.9 of a clip of one second, so the landing event comes after 0.1 seconds and
  // switches the object off from within the animator's own update.
  animator.Play("Hop", 0, 0.9f);
  RunSeconds(0.2f);
  EXPECT_FALSE(car.ActiveSelf());
  EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(Animation, ACutSceneCleansUpWhetherItEndsOrIsSkipped) {
  int cues = 0;
  Director& director =
      GameObject::Create("Director").Add<Director>(Timeline("Story", 2.f).Animate(car, Hop()).Cue(1.5f, [&] {
        ++cues;
      }));

  director.Play();
  RunSeconds(0.5f);
  EXPECT_NEAR(model.LocalPosition().y, 2.f, 1e-3f);
  // Skipped at 0.5, before the cue at 1.5. The second run starts from the beginning and plays
  // through, so the cue is counted once in all.
  director.Stop();
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_EQ(model.LocalPosition(), kRest);

  director.Play();
  RunSeconds(2.1f);
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_EQ(model.LocalPosition(), kRest);
  EXPECT_EQ(cues, 1);
}

TEST_F(Animation, ABrokenCueDoesNotKeepACutSceneFromEnding) {
  LogCapture log;
  Director& director = car.Add<Director>(Timeline("Story", 1.f).Cue(0.5f, [] { throw std::runtime_error("no prop"); }));
  director.Play();
  RunSeconds(1.1f);
  EXPECT_FALSE(director.IsPlaying());
  // One error means that the cue is not tried again in the frames after it threw.
  EXPECT_EQ(log.errors.size(), 1u);
}
