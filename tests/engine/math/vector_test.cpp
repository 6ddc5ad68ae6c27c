/*
 * Pins down the conventions of the engine's maths: the direction and range of Euler angles, the
 * rounding of halves, and integer draws that leave out their upper end.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/math/random.h"

TEST(Space, YawTurnsClockwiseAndPitchLooksDown) {
  EXPECT_TRUE(Approximately(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0.f);
  EXPECT_NEAR(ToEuler(LookRotation(-kRight)).y, 270.f, 1e-3f);
}

TEST(Space, EulerAnglesReadBackWithinOneTurn) {
  // Angles read back from 0 up to 360, so -90 returns as 270, -20 as 340 and 360 as 0. A pitch of
  // 90 is the awkward case, because yaw and roll then turn about the same axis.
  const std::pair<Vec3, Vec3> cases[] = {{{0, -90, 0}, {0, 270, 0}},
                                         {{-20, 180, 10}, {340, 180, 10}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [given, read] : cases) EXPECT_LT(Distance(ToEuler(Euler(given)), read), 0.05f) << given.y;
}

TEST(Space, HalvesRoundToEven) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Random, IntegerDrawsCoverTheRangeButNotItsEnd) {
  std::set<int> drawn;
  // With three possible values, 200 draws all but surely bring up each of them.
  for (int draw = 0; draw < 200; ++draw) drawn.insert(Random::Range(-1, 2));
  EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
  // An empty range gives back its start.
  EXPECT_EQ(Random::Range(4, 4), 4);
}
