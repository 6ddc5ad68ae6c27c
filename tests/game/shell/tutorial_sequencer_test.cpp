/*
 * Tests of the finger that acts out tutorial hints: a list of steps is played as a cycle, with a
 * pause before it repeats. Each test plays a list, lets time run and checks where the finger is
 * and whether it shows. The sequencer's three events append words to one string, so their order
 * and number can be compared at once.
 */
#include "engine/animation/skeleton_animation.h"
#include "game/shell/tutorial/sequencer/tutorial_manager.h"
#include "tests/framework/framework_fixture.h"

namespace {

using Tutorial::TutorialItem;
using Tutorial::TutorialManager;
using Sequencer = Tutorial::TutorialController;
using enum Tutorial::FingerAnimations;

// The swipe animation is much shorter than the second its path takes, so a step that wrongly ended
// with its animation would be noticed.
const SkeletonData kFinger{.bones = {{.name = "hand"}}, .animations = {{"Tap", 0.5f}, {"Swipe_Right", 0.2f}}};
const TutorialItem kTap{.m_AnimationName = Tap, .m_StartPosition = {0.f, 5.f, 0.f}};
const TutorialItem kSwipe{.m_AnimationName = Swipe_Right, .m_Path = {{10.f, 0.f, 0.f}}, .m_Time = 1.f, .m_Layer = 4};

class TutorialSequencer : public FrameworkTest {
 protected:
  TutorialSequencer() {
    finger.SetActive(false);
    Sequencer::FirstStart.Add([this] { events += "first "; });
    Sequencer::StartNewCycle.Add([this] { events += "shown "; });
    Sequencer::FinishCurrentCycle.Add([this] { events += "end "; });
  }

  Vec3 Place() const { return finger.transform.Position(); }

  // Declared before the manager, whose setup needs the finger.
  GameObject& finger = GameObject::Create("Finger");
  TutorialManager& manager = GameObject::Create("Hints").Add<TutorialManager>(
      TutorialManager::Setup{.m_Finger = finger.Add<SkeletonAnimation>(SkeletonAnimation::Setup{.data = &kFinger})});
  std::string events;
};

TEST_F(TutorialSequencer, StepsEndWithTheirPathOrTheirAnimationAndCyclesRepeatAfterThePause) {
  // The swipe takes 1 s and the tap 0.5 s, so the finger is hidden from 1.5 s to 3.5 s, and the
  // checks at 0.5, 1.2, 3.2 and 3.7 s fall in the swipe, the tap, the pause and the second cycle.
  manager.Play({kSwipe, kTap}, 2.f, true);
  RunSeconds(0.5f);
  EXPECT_NEAR(Place().x, 5.f, 0.3f);
  EXPECT_EQ(finger.Layer(), 4);
  RunSeconds(0.7f);
  EXPECT_EQ(Place(), kTap.m_StartPosition);
  RunSeconds(2.f);
  EXPECT_FALSE(finger.ActiveSelf());
  RunSeconds(0.5f);
  EXPECT_EQ(events, "first shown end shown ");

  // Stopped this way, the running cycle still plays to its end at 5 s and no other follows.
  manager.Stop(true);
  RunSeconds(1.f);
  EXPECT_TRUE(finger.ActiveSelf());
  RunSeconds(10.f);
  EXPECT_FALSE(finger.ActiveSelf());
  EXPECT_EQ(events, "first shown end shown end ");
}

TEST_F(TutorialSequencer, NeitherAnEarlierHintNorAFingerThatLoopsInThePauseHurriesTheSteps) {
  manager.Play({kSwipe}, 0.f, false);
  manager.Play({kTap}, 2.f, false);
  // The tap ends at 0.5 s and the pause lasts until 2.5 s, so there is just one end by now. A
  // swipe left over from the first call, or a loop of the tap taken for a step, would have added
  // another.
  RunSeconds(2.4f);
  EXPECT_EQ(Place(), kTap.m_StartPosition);
  EXPECT_EQ(events, "first shown first end ");

  manager.Stop(false);
  RunSeconds(5.f);
  EXPECT_FALSE(finger.ActiveSelf());
}

TEST_F(TutorialSequencer, WithATargetTheFingerFollowsThatInsteadOfItsPath) {
  manager.Play({kSwipe}, 0.f, false, GameObject::Create("Target").transform.SetPosition({0.f, -9.f, 7.f}), 4.f);
  RunSeconds(1.f);
  // At 4 units a second the finger has come 4 of the 9 units down; the target's depth of 7 is not
  // followed.
  EXPECT_LT(Distance(Place(), {0.f, -4.f, 0.f}), 0.1f);
}

TEST_F(TutorialSequencer, AListThatIsEmptyOrHasAGapNeverStarts) {
  manager.Play({}, 0.f, false);
  EXPECT_TRUE(log.TakeError("Tutorial item list is EMPTY"));
  manager.Play({kTap, std::nullopt}, 0.f, false);
  // Steps are counted from 0, so this is the second. The good step before it is not played either,
  // as the empty event string shows.
  EXPECT_TRUE(log.TakeError("Tutorial 1 is null"));
  RunSeconds(1.f);
  EXPECT_EQ(events, "");
}

}  // namespace
