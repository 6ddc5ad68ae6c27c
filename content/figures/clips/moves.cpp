/*
 * Builds poses from sine waves of the phase. Stepping shapes one leg, and Walk and Run use it
 * twice, half a round apart. Alive, Hop, Holding and Speaking change a pose that is passed by
 * value, so their order matters where two of them touch the same part. A wave joins up at the end
 * of a round only if it runs a whole number of times.
 */
#include "content/figures/clips/moves.h"

#include <array>

namespace Content::Figures {
namespace {

/// The foot is off the ground while it swings forward, and rolls from heel to toe while it goes back.
Leg Stepping(float phase, float stride, float raise) {
  const float forward = Swing(phase);
  // The lag makes this the cosine to `forward`'s sine, above zero just while the foot moves
  // forward. With stride 27 and raise 17, phase 0 gives toe -14 and a raise of 17 + 7 = 24; phase
  // 0.25 gives swing 27 and raise 0.
  const float carried = std::max(0.f, Swing(phase, 1.f, -0.25f));
  const float toe = 0.75f * stride * forward - 14.f * carried;
  const float toeClearance = std::max(0.f, -0.5f * toe);
  return {.swing = stride * forward, .raise = raise * carried + toeClearance, .toe = toe, .inward = 15.f};
}

}  // namespace

Pose Alive(Pose pose, float phase, float breaths) {
  pose.squash += 0.013f * Swing(phase, breaths);
  pose.tilt += 1.5f * Swing(phase, 1.f, 0.15f);
  pose.tail += 9.f * Swing(phase, breaths, 0.3f);
  pose.nearArm.shoulder += 2.5f * Swing(phase, breaths, 0.1f);
  pose.farArm.shoulder += 2.5f * Swing(phase, breaths, 0.15f);
  return pose;
}

Pose Walk(float phase, float vigour) {
  // Peaks as the legs pass and is 0 at full stride, so at vigour 1 the lift goes between 4 and -9.
  const float passing = Bounce(phase + 0.25f, 2.f);
  return {.lift = vigour * (13.f * passing - 9.f),
          .squash = 0.025f * vigour * Swing(phase, 2.f, 0.3f),
          .lean = 3.f + 1.5f * Swing(phase, 2.f),
          .tilt = -2.f + 3.f * vigour * Swing(phase, 1.f, 0.15f),
          .turn = 0.35f,
          .tail = 10.f * Swing(phase, 1.f, 0.2f),
          .nearArm = {12.f + 28.f * vigour * Swing(phase), -24.f + 12.f * Swing(phase, 1.f, 0.1f)},
          .farArm = {16.f + 24.f * vigour * Swing(phase), 20.f + 12.f * Swing(phase, 1.f, 0.1f)},
          .nearLeg = Stepping(phase, 27.f * vigour, 17.f),
          .farLeg = Stepping(phase + 0.5f, 27.f * vigour, 17.f)};
}

Pose Run(float phase) {
  return {.lift = 34.f * Bounce(phase, 2.f) - 8.f,
          .roll = 9.f,
          .squash = 0.05f * Swing(phase, 2.f, -0.25f),
          .lean = 5.f,
          .tilt = -9.f + 2.f * Swing(phase, 2.f, 0.1f),
          .turn = 0.6f,
          .tail = -14.f,
          .nearArm = {10.f + 52.f * Swing(phase), -75.f},
          .farArm = {30.f + 40.f * Swing(phase), 70.f},
          .nearLeg = Stepping(phase, 52.f, 28.f),
          .farLeg = Stepping(phase + 0.5f, 52.f, 28.f),
          .face = kGlad};
}

Pose Hop(Pose pose, float phase, float height) {
  constexpr float kOnGround = 0.34f;
  const float effort = std::min(1.f, height / 70.f);
  if (phase < kOnGround) {
    const float crouch = Bounce(phase / kOnGround);
    pose.squash += 0.15f * effort * crouch;
    pose.nearArm.shoulder -= 34.f * effort * crouch;
    pose.farArm.shoulder -= 34.f * effort * crouch;
    return pose;
  }
  const float flight = InverseLerp(kOnGround, 1.f, phase);
  // A parabola, 0 at both ends of the flight and 1 at phase 0.67, so the lift joins the ground
  // part without a jump.
  const float airborne = 4.f * flight * (1.f - flight);
  pose.lift += height * airborne;
  pose.squash -= 0.07f * effort * Bounce(flight, 2.f) * (1.3f - flight);
  // The legs are replaced, not added to: those of the given pose show only on the ground.
  pose.nearLeg = {-24.f * effort * airborne, 12.f * airborne, -34.f * airborne};
  pose.farLeg = {20.f * effort * airborne, 16.f * airborne, -14.f * airborne};
  return pose;
}

Arm Waving(float phase, float times) {
  return {78.f + 7.f * Swing(phase, times), 66.f + 24.f * Swing(phase, times, 0.14f), "open", 1.28f};
}

Pose Holding(Pose pose, std::string_view luggage) {
  pose.prop = luggage;
  // Keeps 0.3 of the swing: a shoulder going from -16 to 40 now goes from 23.2 to 40. Whatever
  // else moves this arm must come earlier.
  pose.nearArm = {34.f + 0.3f * (pose.nearArm.shoulder - 20.f), -14.f};
  return pose;
}

Pose Speaking(Pose pose, float phase, int syllables) {
  static constexpr std::array<std::string_view, 13> kShapes{"ah", "ee", "oh",    "smile", "ah", "grin", "ee",
                                                            "oh", "ah", "smile", "ee",    "ah", "ee"};
  // The remainder keeps the index inside the table: with 26 syllables, phase 1 comes back to the
  // first shape. The phase must not be negative.
  pose.face.mouth = kShapes[static_cast<size_t>(phase * static_cast<float>(syllables)) % kShapes.size()];
  return pose;
}

}  // namespace Content::Figures
