/*
 * Starts tweens on bare transforms, advances time and compares positions, scales and angles with
 * values worked out by hand. Callbacks push into locals captured by reference, so those locals
 * must outlive the tweens that use them. Exact comparisons at the end of a tween are deliberate:
 * the final value must be the target itself, without rounding left over from the steps.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "tests/support/frames.h"

using testing::ElementsAre;

namespace {
Transform& NewTarget() { return GameObject::Create("target").transform; }
}  // namespace

TEST(Tween, EasesOutWritesOnlyItsAxisAndLandsExactlyWhileInactive) {
  Transform& target = NewTarget();
  target.gameObject.SetActive(false);
  const Tween tween = Tweens::MoveX(target, 0.7f, 1.f);
  RunSeconds(0.5f);
  // The default ease slows down towards the end: halfway it has covered 1 - 0.5 * 0.5 = 0.75 of
  // the way.
  EXPECT_NEAR(target.Position().x, 0.7f * 0.75f, 1e-4f);
  // Moves y in the middle of the tween; a tween that wrote the whole position would undo it.
  target.Translate(kUp);
  RunSeconds(0.5f);
  EXPECT_EQ(target.Position(), Vec3(0.7f, 1, 0));
  EXPECT_TRUE(tween.IsComplete());
}

TEST(Tween, TheLaterOfTwoWinsAndZeroDurationWorks) {
  Transform& target = NewTarget();
  Tweens::Move(target, kRight, 0.1f);
  Tweens::Move(target, kUp, 0.1f);
  Tweens::Scale(target, 3.f, 0.f);
  RunSeconds(0.2f);
  EXPECT_EQ(target.Position(), kUp);
  EXPECT_EQ(target.LocalScale(), Vec3(3));
}

TEST(Tween, DiesSilentlyWithItsTargetOrItsCallbacksOwner) {
  Transform& doomed = NewTarget();
  Transform& survivor = NewTarget();
  int calls = 0;
  Tweens::Move(doomed, kUp, 0.5f).OnComplete([&] { ++calls; });
  // The callback belongs to the doomed object, so this tween dies with it although its own target
  // lives on. It would otherwise reach y = 1.
  Tweens::Move(survivor, kUp, 0.5f).OnComplete({doomed, [&] { ++calls; }});
  Destroy(doomed.gameObject);
  RunSeconds(1.f);
  EXPECT_EQ(calls, 0);
  EXPECT_LT(survivor.Position().y, 0.5f);
}

TEST(Tween, DelayedCallsIgnoreTheTimeScaleButNotAPause) {
  std::vector<int> calls;
  Time::SetScale(0.f);
  Tweens::DelayedCall(0.1f, [&] { calls.push_back(1); });
  Tweens::DelayedCall(
      0.1f, [&] { calls.push_back(2); }, false);
  Tweens::PauseAll();
  RunSeconds(1.f);
  EXPECT_TRUE(calls.empty());
  for (const Tween& tween : Tweens::PausedTweens()) tween.Play();
  RunSeconds(1.f);
  EXPECT_THAT(calls, ElementsAre(1));
}

TEST(Tween, ALoopingSequenceReplaysItsPartsAndCalls) {
  Transform& target = NewTarget();
  std::vector<float> scalesAtCall;
  const Tween sequence = Tweens::NewSequence()
                             .Append(Tweens::Scale(target, 2.f, 0.25f).SetLoops(2, LoopType::Yoyo))
                             .AppendCallback([&] { scalesAtCall.push_back(target.LocalScale().x); })
                             .AppendInterval(0.5f)
                             .SetLoops(Tween::kEndless);
  RunSeconds(2.25f);
  EXPECT_NEAR(target.LocalScale().x, 2.f, 0.01f);
  EXPECT_THAT(scalesAtCall, ElementsAre(1.f, 1.f));
  // Completing an endless sequence must not make the call once more.
  sequence.Kill(true);
  RunSeconds(1.f);
  EXPECT_EQ(scalesAtCall.size(), 2u);
}

TEST(Tween, AYoyoSequenceComesBackThroughItsParts) {
  Transform& target = NewTarget();
  Tweens::NewSequence()
      .Append(Tweens::MoveX(target, 1.f, 0.5f))
      .Append(Tweens::MoveX(target, 3.f, 0.5f))
      .SetLoops(2, LoopType::Yoyo);
  RunSeconds(1.5f);
  // The way back begins at 1 second, so at 1.5 the second part is undone and x is where the two
  // parts meet.
  EXPECT_NEAR(target.Position().x, 1.f, 0.01f);
  RunSeconds(0.6f);
  EXPECT_EQ(target.Position().x, 0.f);
}

TEST(Tween, CompletingOneCallsBackOnceEvenFromItsOwnCallback) {
  Transform& target = NewTarget();
  int calls = 0;
  // Declared first so that the callback can reach it. Inside the callback, the second Kill must
  // not call back again, and emptying the handle must not disturb the callback that is still
  // running.
  Tween tween;
  tween = Tweens::Move(target, kUp, 5.f).OnComplete([&] {
    ++calls;
    tween.Kill(true);
    tween = {};
  });
  tween.Kill(true);
  RunFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(target.Position(), kUp);
}

TEST(Tween, SwingsEndWhereTheyBeganAndTurnsTakeTheShortWay) {
  Transform& target = NewTarget().SetPosition({1, 2, 3}).SetEulerAngles({0, 350, 0});
  Tweens::ShakePosition(target, 1.f, 0.5f);
  Tweens::PunchScale(target, kOne, 1.f, 1);
  Tweens::Rotate(target, Vec3(0, 30, 0), 1.f).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  // From 350 to 30 degrees the short way is 40 forward, so halfway is 370, which reads as 10.
  EXPECT_NEAR(target.EulerAngles().y, 10.f, 0.01f);
  EXPECT_GT(target.LocalScale().x, 1.2f);
  EXPECT_NE(target.Position(), Vec3(1, 2, 3));
  RunSeconds(0.5f);
  EXPECT_EQ(target.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(target.LocalScale(), kOne);
}

TEST(Tween, APathIsFollowedAtAnEvenSpeedFacingAhead) {
  Transform& target = NewTarget();
  Tweens::Path(target, {{0, 0, 1}, {3, 0, 1}}, 1.f, {.lookAhead = 0.01f}).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  // From the origin the path is 1 + 3 = 4 long. Half of it is 2: 1 to the first point and 1 along
  // x. Equal time for each stretch would still be at the first point.
  EXPECT_LT(Distance(target.Position(), {1, 0, 1}), 1e-3f);
  RunSeconds(0.5f);
  EXPECT_EQ(target.Position(), Vec3(3, 0, 1));
  // There is no path ahead at the end, so the last heading along x must be kept.
  EXPECT_NEAR(target.EulerAngles().y, 90.f, 0.1f);
}
