/*
 * Makes clips of calling for help, climbing down, walking off and rejoicing. The jumps go through
 * Hop and the walk through Walk; the other moves are mainly waves of the phase. Sooty wraps a move
 * and marks its finished pose, so one function serves with soot and without, as JumpForJoy does in
 * HappyFire and cheer.
 */
#include "content/figures/clips/moves.h"

namespace Content::Figures {
namespace {

constexpr Face kCalling{"open", "sad", "ah"};

// The far arm is a quarter round ahead, which at two waves a round is half a wave, so the arms
// swing oppositely.
Pose WaveBothArms(float phase) {
  return {.lean = 6.f * Swing(phase),
          .tilt = 5.f * Swing(phase, 1.f, 0.12f),
          .turn = -1.f,
          .nearArm = Waving(phase, 2.f),
          .farArm = Waving(phase + 0.25f, 2.f),
          .face = phase < 0.6f ? kCalling : kWorried};
}

Pose JumpForHelp(float phase) {
  // Hop leaves the ground at 0.34, so the call starts just after take-off.
  const Face face = phase > 0.4f ? kCalling : kWorried;
  return Hop({.turn = -1.f, .nearArm = kRaised, .farArm = kRaised, .face = face}, phase, 44.f);
}

Pose CallOverHere(float phase) {
  return {.squash = 0.025f * Swing(phase, 4.f),
          .lean = -4.f,
          .tilt = -6.f + 3.f * Swing(phase, 2.f),
          .turn = -1.f + Swing(phase),
          .ears = 14.f,
          .nearArm = {-20.f, -125.f},
          .farArm = Waving(phase, 4.f),
          .face = Swing(phase, 2.f) > 0.f ? kCalling : Face{"open", "sad", "oh"}};
}

// One sine drives all four limbs. At `step` 1 the near leg is at {0, 0} and the far one at {28,
// 32}; at -1 they have changed places.
Pose ClimbDown(float phase) {
  const float step = Swing(phase);
  return {.lift = 6.f * Bounce(phase, 2.f),
          .lean = 5.f + 3.f * step,
          .tilt = -3.f,
          .turn = -0.5f,
          .nod = 0.8f,
          .nearArm = {-66.f - 24.f * step, -26.f},
          .farArm = {84.f - 24.f * step, 26.f},
          .nearLeg = {14.f - 14.f * step, 16.f - 16.f * step},
          .farLeg = {14.f + 14.f * step, 16.f + 16.f * step},
          .face = {"open", "raised", "oh"}};
}

Pose WalkToSafety(float phase) {
  Pose pose = Walk(phase, 1.1f);
  pose.ears = 14.f;
  pose.face.brows = "sad";
  return pose;
}

Pose JumpForJoy(float phase) {
  return Hop({.turn = -1.f, .nearArm = kRaised, .farArm = kRaised, .face = kLaughing}, phase, 70.f);
}

Pose SwayWithRelief(float phase) {
  return {.squash = 0.03f * Swing(phase, 2.f),
          .lean = 5.f * Swing(phase),
          .tilt = 6.f * Swing(phase, 1.f, 0.1f),
          .turn = -1.f,
          .tail = 18.f * Swing(phase, 3.f),
          .nearArm = kOnHip,
          .farArm = Waving(phase, 2.f),
          .face = kGlad};
}

Pose ShakeDryAndShine(float phase) {
  constexpr float kShakeEnd = 0.4f;
  if (phase < kShakeEnd) {
    const float shaking = phase / kShakeEnd;
    // The bounce is an envelope: the five shakes swell from nothing and die away again before the
    // first jump.
    const float shake = Swing(shaking, 5.f) * Bounce(shaking);
    return {.lean = 5.f * shake,
            .tilt = 9.f * shake,
            .turn = -1.f + shake,
            .nearArm = {50.f, 10.f, "open"},
            .farArm = {50.f, 10.f, "open"},
            .face = {"closed", "raised", "ee"},
            .effect = "splash",
            .effectScale = 0.8f + 0.4f * Repeat(2.f * shaking, 1.f)};
  }
  // The other 0.6 of the round is split into two jumps, 0.66 s each in the 2.2 s clip.
  Pose pose = JumpForJoy(Repeat(2.f * InverseLerp(kShakeEnd, 1.f, phase), 1.f));
  pose.effect = "sparkles";
  pose.effectScale = 1.f + 0.08f * Swing(phase, 8.f);
  return pose;
}

// The lambda keeps its own copy of the function pointer, so the result can outlive this call.
std::function<Pose(float)> Sooty(Pose (*move)(float)) {
  return [move](float phase) {
    Pose pose = move(phase);
    pose.isSooty = true;
    return pose;
  };
}

}  // namespace

// Repeated rounds take the first two calls for help to 2.2 s and 2.1 s, long enough for a blink.
std::vector<Clip> RescueClips() {
  return {
      {"AskForHelpIdle_0", 1.1f, Sooty(WaveBothArms), 2},
      {"AskForHelpIdle_1", 0.7f, Sooty(JumpForHelp), 3},
      {"AskForHelpIdle_2", 2.f, Sooty(CallOverHere)},
      {"Ladder", 0.5f, Sooty(ClimbDown)},
      {"dirty_walk", 0.6f, Sooty(WalkToSafety)},
      {"HappyFire", 0.7f, Sooty(JumpForJoy)},
      {"Happy", 1.2f, Sooty(SwayWithRelief), 2},
      {"Happy2", 2.2f, ShakeDryAndShine},
      {"cheer", 0.7f, JumpForJoy},
  };
}

}  // namespace Content::Figures
