/*
 * Checks the small helpers the driving code draws on: lists that hand out their elements in turn,
 * a three-way answer, index and direction arithmetic, and the time between two events of a clip.
 * The helpers are called directly, on plain values or on a bare object's transform. Where a helper
 * reports trouble by logging, a log capture is set up first and the message is checked along with
 * the returned value.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_clip.h"
#include "game/driving/utility/bags.h"
#include "game/driving/utility/front_zone_contains_tester.h"
#include "game/driving/utility/triple.h"
#include "tests/support/log_capture.h"

namespace {

using testing::ElementsAre;

TEST(RandomList, GivesEachElementOncePerPassAndNeverTwiceInARow) {
  RandomList<int> bag({1, 2, 3});
  int last = 0;
  for (int pass = 0; pass < 100; ++pass) {
    const std::array drawn{bag.Get(), bag.Get(), bag.Get()};
    ASSERT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3));
    // Compares the first draw of a pass with the last of the pass before. The initial 0 is not in
    // the bag, so the first pass cannot fail here.
    ASSERT_NE(drawn.front(), std::exchange(last, drawn.back()));
  }
}

TEST(RandomList, FollowsASharedListFromPassToPass) {
  const auto list = std::make_shared<std::vector<int>>();
  RandomList<int> bag(list);
  // An empty list yields a value-initialised element, 0 for int, instead of failing.
  EXPECT_EQ(bag.Get(), 0);
  list->push_back(7);
  EXPECT_EQ(bag.Get(), 7);
  // With a single element a repeat cannot be avoided, so the rule against repeats gives way.
  EXPECT_EQ(bag.Get(), 7);
  EXPECT_TRUE(bag.Remove(7));
  // Removing through the bag also takes the element out of the list it shares.
  EXPECT_TRUE(list->empty());
}

TEST(CyclicList, RunsBackwardsAndKeepsTwoElements) {
  LogCapture log;
  CyclicList<char> cycle({'a', 'b', 'c'});
  // Starts at the last element, walks down to the first and wraps round.
  EXPECT_THAT((std::array{cycle.Get(), cycle.Get(), cycle.Get(), cycle.Get()}), ElementsAre('c', 'b', 'a', 'c'));
  EXPECT_TRUE(cycle.Remove('a'));
  // Two elements are left after 'a' has gone, so this removal is refused and logged.
  EXPECT_FALSE(cycle.Remove('b'));
  EXPECT_TRUE(log.TakeError("Can't remove an element"));
  EXPECT_THROW(CyclicList<char>({'a'}), std::invalid_argument);
}

TEST(Triple, EachSetterLeavesAtMostOneAnswerAndABlankOnePrintsAsUnsure) {
  const auto set = [](void (Triple::*setter)(bool), bool value) {
    Triple answer = Triple::Yes();
    (answer.*setter)(value);
    return answer;
  };
  // Each setter is applied to a Yes. Clearing yes or no leaves the answer equal to unsure, while
  // clearing unsure leaves no flag set: that prints "Unsure" but does not equal it.
  for (const auto& [answer, printed, equalsUnsure] : {std::tuple{set(&Triple::SetYes, false), "Unsure", true},
                                                      {set(&Triple::SetNo, true), "No", false},
                                                      {set(&Triple::SetNo, false), "Unsure", true},
                                                      {set(&Triple::SetUnsure, false), "Unsure", false}}) {
    EXPECT_EQ(answer.ToString(), printed);
    EXPECT_EQ(answer == Triple::Unsure(), equalsUnsure) << printed;
    EXPECT_LE(answer.yes() + answer.no() + answer.unsure(), 1) << printed;
  }
  EXPECT_TRUE(Triple::Yes() == Triple(true));
  EXPECT_TRUE(Triple::No() != Triple::Unsure());
}

TEST(Extensions, CyclicIndexesWrapBothWays) {
  const std::vector<int> five(5);
  // With five elements, 4 + 3 = 7 wraps to 2, and 0 - 7 = -7 needs two turns of five to reach 3.
  for (const auto& [origin, delta, index] : {std::array{0, -1, 4}, {4, 3, 2}, {0, -7, 3}}) {
    EXPECT_EQ(Extensions::EList::GetCyclicIndexByDelta(five, origin, delta), index);
  }
}

TEST(Extensions, APointDeadAheadIsInFrontAtAnyHeading) {
  Transform& car = GameObject::Create("Car").transform;
  // Steps of 0.7 degrees give more than five hundred headings, few of them round angles.
  for (float yaw = 0.f; yaw < 360.f; yaw += 0.7f) {
    car.SetEulerAngles({0.f, yaw, 0.f});
    ASSERT_TRUE(Extensions::FrontTest(car, car.Forward() * 13.f)) << yaw;
    ASSERT_FALSE(Extensions::FrontTest(car, car.Forward() * -13.f)) << yaw;
    ASSERT_TRUE(Extensions::TestIsRight(car, car.Right())) << yaw;
  }
}

TEST(Extensions, TheBoxAheadIncludesItsNearAndRightEdges) {
  auto& zone = GameObject::Create("Car").Add<FrontZoneContainsTester>();
  // For a box of 10 and 20, x may be 10 but not -10, and z may be 0 but not 20.
  for (const auto& [x, z, isInside] : {std::tuple{0.f, 10.f, true},
                                       {3.f, 0.f, true},
                                       {10.f, 10.f, true},
                                       {-10.f, 10.f, false},
                                       {0.f, 20.f, false},
                                       {0.f, -1.f, false}}) {
    EXPECT_EQ(zone.TestIsInside(10.f, 20.f, {x, 0.f, z}), isInside) << x << ", " << z;
  }
}

TEST(Extensions, TheTimeBetweenEventsNeedsBoth) {
  LogCapture log;
  AnimationClip clip("Jump", 1.f);
  clip.Call(0.2f, "Up", [](GameObject&) {}).Call(0.5f, "Down", [](GameObject&) {});
  // "Down" at 0.5 less "Up" at 0.2 gives 0.3.
  EXPECT_FLOAT_EQ(Extensions::GetTimeBetweenAnimationEvents(clip, "Down", "Up"), 0.3f);
  EXPECT_EQ(Extensions::GetTimeBetweenAnimationEvents(clip, "Up", "Away"), 0.f);
  EXPECT_THAT(log.warnings, ElementsAre("There is no event with Away functionName."));
}

}  // namespace
