/*
 * Works out a Pose for each phase of the townsfolk's standing, sitting and walking clips, and
 * lists the clips under the names by which they are played. The clips that glance about or change
 * mood ease between key poses with Through and hand the result to Alive, while the walks start
 * from Walk and then restyle or load it. The functions keep no state of their own.
 */
#include "content/figures/clips/moves.h"

namespace Content::Figures {
namespace {

Pose Idle(float phase) {
  const Pose ahead;
  const Pose atViewer{.tilt = -5.f, .turn = -1.f, .face = {.brows = "raised"}};
  // The list starts and ends on the same pose, so the key poses meet when the loop begins again.
  // Two moments in a row with one pose hold it, here from 0.33 to 0.62.
  return Alive(Through(phase, {{0.25f, ahead}, {0.33f, atViewer}, {0.62f, atViewer}, {0.72f, ahead}}), phase, 2.f);
}

Pose TapFoot(float phase) {
  const float beat = Bounce(phase, 8.f);
  return {.squash = 0.015f * (1.f - beat),
          .lean = -2.f + 2.f * Swing(phase, 2.f),
          .tilt = 6.f * Swing(phase, 2.f, 0.1f),
          .turn = -0.4f,
          .tail = 12.f * Swing(phase, 4.f),
          .nearArm = kOnHip,
          .farArm = kOnHip,
          .farLeg = {8.f, 6.f * beat, 26.f * beat},
          .face = phase < 0.5f ? kContent : Face{}};
}

Pose WatchTheSky(float phase) {
  const Pose ahead;
  const Pose up{.lean = -3.f, .tilt = -10.f, .turn = 0.4f, .nod = -1.f, .face = {"open", "raised", "oh"}};
  const Pose pleased{.lean = -2.f, .tilt = -4.f, .turn = -0.6f, .face = kContent};
  return Alive(
      Through(phase, {{0.15f, ahead}, {0.25f, up}, {0.45f, up}, {0.53f, pleased}, {0.68f, pleased}, {0.78f, ahead}}),
      phase, 3.f);
}

Pose ReadNewspaper(float phase) {
  const Pose reading{.tilt = 5.f,
                     .turn = -0.1f + 0.5f * Swing(phase, 3.f),
                     .nod = 1.f,
                     .nearArm = {22.f, -118.f},
                     .farArm = {48.f, 40.f},
                     .prop = "newspaper"};
  // A copy, so that arms and newspaper carry over: Mix takes the prop from the nearer pose, and
  // one without it would drop the paper half way.
  Pose amused = reading;
  amused.tilt = -5.f;
  amused.nod = -0.2f;
  amused.squash = 0.02f * Swing(phase, 22.f);
  amused.face = kLaughing;
  return Alive(Through(phase, {{0.5f, reading}, {0.55f, amused}, {0.7f, amused}, {0.76f, reading}}), phase, 2.f);
}

Pose Sit(float phase) {
  const auto dangling = [phase](float lag) {
    const float kick = Swing(phase, 3.f, lag);
    return Leg{24.f + 22.f * kick, -10.f, 20.f + 24.f * kick};
  };
  // The hips rest 106 pixels above the origin, so this lift leaves them 24 above the seat.
  return Alive({.lift = -82.f,
                .lean = -3.f,
                .tilt = 4.f * Swing(phase),
                .turn = -0.5f + 0.5f * Swing(phase),
                .tail = 16.f,
                .nearArm = {30.f, -14.f},
                .farArm = {30.f, -14.f},
                .nearLeg = dangling(0.f),
                .farLeg = dangling(0.5f)},
               phase, 2.f);
}

Pose Strut(float phase) {
  Pose pose = Walk(phase, 1.3f);
  // Subtracted, to keep the lean that Walk gave; turn and face are replaced outright.
  pose.lean -= 5.f;
  pose.turn = -0.3f;
  pose.face = kGlad;
  return pose;
}

}  // namespace

std::vector<Clip> TownClips() {
  return {
      {"Idle", 4.f, Idle},
      {"standIdle", 3.6f, TapFoot},
      {"standIdleNeutral", 5.5f, WatchTheSky},
      {"reads_standing_newspaper", 5.f, ReadNewspaper},
      {"sitIdle2", 3.6f, Sit},
      {"walk_1_main", 0.8f, [](float phase) { return Walk(phase); }, 4},
      {"walk_2_main", 0.9f, Strut, 4},
      {"walkWithBag", 0.8f, [](float phase) { return Holding(Walk(phase), "bag"); }, 4},
      {"walkWithSuitCase", 0.8f, [](float phase) { return Holding(Walk(phase), "suitcase"); }, 4},
  };
}

}  // namespace Content::Figures
