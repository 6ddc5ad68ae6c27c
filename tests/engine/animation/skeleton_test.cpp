/*
 * Plays the animations of a small made-up skeleton and checks its bones, the piece in its hand and
 * the events it raises. Stick holds the data, and the Figure fixture puts it on an object and
 * records events and completions in one list, in the order they come. Most tests advance the
 * animation state directly with Play, without frames, which makes the timing exact. The last one
 * runs real frames instead to compare game time with unscaled time.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_pose.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace {

using testing::ElementsAre;
using enum SkeletonData::Channel;

// Indexes into the bones of Stick, so both must keep the same order.
enum { kBody, kArm };

/// A body with an arm 10 to its right, and a hand on the arm.
SkeletonData Stick() {
  constexpr auto kLinear = SkeletonData::Curve::Linear;
  return {
      .bones = {{"body"}, {"arm", kBody, {.position = {10, 0, 0}}}},
      .slots = {{kArm, "open"}},
      .common = {.attachments = {{0, "open", "common open"}, {0, "fist", "common fist"}}},
      .skins = {{"plain"}, {"small", {{0, "open", "small open", Colors::kRed}}, {{kBody, 0.5f}}}},
      .animations = {{"walk", 1.f, {{kBody, X, {{0, 0, kLinear}, {1, 100}}}}, {}, {{0.f, "left"}, {0.5f, "right"}}},
                     {"stand", 1.f, {{kBody, Y, {{0, 40}}}, {kArm, Rotation, {{0, 10}}}}},
                     {"punch", 0.5f, {{kArm, Rotation, {{0, 90}}}}, {{0, {{0.f, "fist"}}}}},
                     {"turn", 1.f, {{kBody, Rotation, {{0, 90}}}}}},
      .crossFadeSeconds = 0.25f,
  };
}

class Figure : public testing::Test {
 protected:
  Figure() {
    state.OnEvent.Add([this](std::string_view name) { heard.emplace_back(name); });
    state.OnComplete.Add([this](std::string_view name) { heard.push_back(std::string(name) + " done"); });
  }

  void Play(float seconds) {
    // Steps of an eighth of a second are exact in binary, so no rounding builds up and the tests
    // may compare floats for equality. Lengths should be multiples of 0.125; others are rounded
    // up.
    for (; seconds > 0.f; seconds -= 0.125f) state.Advance(0.125f);
  }
  BonePose Bone(int bone) const { return state.Pose().bones[bone]; }
  Skeleton::Piece Hand() const { return figure.Pieces().at(0); }

  // The order of the members matters: the component is given a pointer to `data`, and `state`
  // refers into the component.
  const SkeletonData data = Stick();
  GameObject& object = GameObject::Create("Figure");
  SkeletonAnimation& figure = object.Add<SkeletonAnimation>(SkeletonAnimation::Setup{&data});
  AnimationState& state = figure.state;
  std::vector<std::string> heard;
};

TEST_F(Figure, EveryEventOfEveryRoundIsRaisedOnceHoweverLongTheStep) {
  for (const float step : {0.125f, 0.75f, 2.25f}) {
    heard.clear();
    state.SetAnimation(0, "walk", Playback::Loop);
    // Takes 18, 3 or 1 steps. The longest crosses two ends of a round at once and must still
    // report two full rounds and the "left" that opens the third, in order.
    for (float played = 0.f; played < 2.25f; played += step) state.Advance(step);
    EXPECT_THAT(heard, ElementsAre("left", "right", "walk done", "left", "right", "walk done", "left")) << step;
  }
}

TEST_F(Figure, TheQueueWaitsForTheEndOfARoundAndTheLastPoseHolds) {
  state.SetAnimation(0, "stand", Playback::Loop);
  Play(1.5f);
  state.AddAnimation(0, "punch", Playback::Once);
  state.AddAnimation(0, "walk", Playback::Once);
  // Stand is 1.5 seconds in when the others are queued, so it plays on until its round ends at 2.
  // At 1.875 it is still the current one.
  Play(0.375f);
  EXPECT_EQ(state.GetCurrent(0)->animation->name, "stand");
  // Punch then runs from 2 to 2.5 and walk to 3.5. The time left over shows that walk, played
  // once, keeps the body at its last key, x = 100.
  Play(5.f);
  EXPECT_THAT(heard, ElementsAre("stand done", "stand done", "punch done", "left", "right", "walk done"));
  EXPECT_EQ(Bone(kBody).position, Vec3(100, 0, 0));

  state.AddAnimation(0, "stand", Playback::Loop);
  Play(0.125f);
  EXPECT_EQ(state.GetCurrent(0)->animation->name, "stand") << "nothing is left to wait for";
}

TEST_F(Figure, AListenerMayStartAnotherAnimationWhichDropsTheQueue) {
  state.OnComplete.Add([this](std::string_view name) {
    // Called while the state is still advancing past the end of punch. Setting an animation throws
    // away stand and walk, which had been queued; 4 seconds would be enough to hear them.
    if (name == "punch") state.SetAnimation(0, "turn", Playback::Once);
  });
  state.SetAnimation(0, "punch", Playback::Once);
  state.AddAnimation(0, "stand", Playback::Once);
  state.AddAnimation(0, "walk", Playback::Loop);
  Play(4.f);
  EXPECT_THAT(heard, ElementsAre("punch done", "turn done"));
}

TEST_F(Figure, ACrossFadeNeverJumpsEvenWhenInterrupted) {
  state.SetAnimation(0, "stand", Playback::Loop);
  EXPECT_EQ(Bone(kBody).position.y, 40.f) << "the first animation has nothing to fade from";
  Play(0.5f);
  state.SetAnimation(0, "punch", Playback::Loop);
  Play(0.125f);
  // Half of the 0.25 second fade from 10 to 90 degrees.
  EXPECT_EQ(Bone(kArm).angles.z, 50.f);
  state.SetAnimation(0, "walk", Playback::Loop);
  // The new fade starts from the blended 50 degrees, not from either animation's own value. Walk
  // has no key for the arm, so it fades to 0.
  EXPECT_EQ(Bone(kArm).angles.z, 50.f);
  Play(0.25f);
  EXPECT_EQ(Bone(kArm).angles.z, 0.f);
  EXPECT_EQ(Bone(kBody).position, Vec3(25, 0, 0));
}

TEST_F(Figure, TheUpperTrackCoversOnlyWhatItKeysAndThenLetsGo) {
  state.SetAnimation(0, "stand", Playback::Loop);
  state.SetAnimation(1, "punch", Playback::Once);
  Play(0.375f);
  // The fade is over after 0.25 seconds, so punch holds the arm completely. It has no key for the
  // body, which keeps the height that stand gives it.
  EXPECT_EQ(Bone(kArm).angles.z, 90.f);
  EXPECT_EQ(Bone(kBody).position.y, 40.f);
  EXPECT_EQ(Hand().attachment->sprite, "common fist");
  // Punch ends at 0.5 and has faded out by 0.75, which leaves both the arm and the hand's piece to
  // the lower track.
  Play(0.5f);
  EXPECT_EQ(Bone(kArm).angles.z, 10.f);
  EXPECT_EQ(Hand().attachment->sprite, "common open");
}

TEST_F(Figure, SkinFacingAndTintShapeThePiecesUntilItIsInitialisedAfresh) {
  figure.skeleton.SetSkin("small");
  figure.skeleton.scaleX = -1.f;
  figure.skeleton.color = Colors::kGrey;
  // Without force, the skin, facing and tint set above are kept.
  figure.Initialize(false);
  EXPECT_EQ(Hand().attachment->sprite, "small open");
  // Column 2 is the translation: the arm's 10, halved by the skin and mirrored by scaleX. Below,
  // red times half grey gives half red.
  EXPECT_EQ(Hand().placement[2], Vec2(-5, 0));
  EXPECT_EQ(Hand().color, (Color{0.5f, 0.f, 0.f}));
  state.SetAnimation(0, "turn", Playback::Loop);
  EXPECT_LT(Distance(Hand().placement[2], Vec2(0, 5)), 1e-4f);

  // With force everything starts over, the turn included; otherwise the hand would still be above
  // the body.
  figure.Initialize(true);
  EXPECT_EQ(Hand().attachment->sprite, "common open");
  EXPECT_EQ(Hand().placement[2], Vec2(10, 0));
}

TEST_F(Figure, UnknownNamesAreLoggedAndChangeNothing) {
  LogCapture log;
  state.SetAnimation(0, "walk", Playback::Loop);
  state.SetAnimation(0, "fly", Playback::Loop);
  figure.skeleton.SetSkin("huge");
  EXPECT_TRUE(log.TakeError("fly") && log.TakeError("huge"));
  EXPECT_EQ(state.GetCurrent(0)->animation->name, "walk");
  EXPECT_EQ(figure.skeleton.SkinName(), "plain");
}

TEST_F(Figure, ItKeepsGameTimeWhileEnabledAndMovesItsPuppets) {
  Transform& model = object.CreateChild("Model").transform;
  auto& unscaled = object.Add<SkeletonAnimation>(
      SkeletonAnimation::Setup{.data = &data, .animation = "walk", .unscaledTime = true, .puppets = {{kBody, model}}});
  state.SetAnimation(0, "walk", Playback::Loop);
  Time::SetScale(0.5f);
  RunSeconds(0.5f);
  // Both components have run half a second by now, which is 0.25 at half speed for the first. It
  // stops there, while the unscaled one goes on to 0.75 and takes its puppet to x = 75.
  figure.SetEnabled(false);
  RunSeconds(0.25f);
  EXPECT_NEAR(state.GetCurrent(0)->time, 0.25f, 1e-3f);
  EXPECT_NEAR(unscaled.state.GetCurrent(0)->time, 0.75f, 1e-3f);
  EXPECT_NEAR(model.LocalPosition().x, 75.f, 0.1f);
}

}  // namespace
