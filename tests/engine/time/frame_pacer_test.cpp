/*
 * Feeds the pacer the seconds between display refreshes and counts the game frames it asks for.
 */
#include "engine/time/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {20, 30, 50, 60, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    // At 20 hertz each refresh owes three frames; at 144 most owe none.
    for (int refresh = 0; refresh < 10 * hertz; ++refresh) frames += pacer.FramesDue(1.0 / hertz);
    EXPECT_NEAR(frames, 600, 2) << hertz;
  }
}

TEST(FramePacer, JitterOnASixtyHertzDisplayNeverSkipsOrDoublesAFrame) {
  FramePacer pacer;
  ASSERT_EQ(pacer.FramesDue(0.0), 1);
  for (int refresh = 0; refresh < 600; ++refresh) {
    // Plain adding up would give no frame after 13.7 milliseconds and two later on.
    ASSERT_EQ(pacer.FramesDue(1.0 / 60 + (refresh % 2 == 0 ? -0.003 : 0.003)), 1) << refresh;
  }
}

TEST(FramePacer, ALongStallIsNotMadeUpFor) {
  FramePacer pacer;
  EXPECT_EQ(pacer.FramesDue(10.0), FramePacer::kMostFramesPerDraw);
  EXPECT_EQ(pacer.FramesDue(0.0), 0);
  EXPECT_GT(pacer.SecondsUntilNextFrame(), 0.0);
}

}  // namespace
