/*
 * Maps a phase from 0 to 1 to a pose, one function for each acted move, and lists these under
 * their clip names. The functions keep no state, so a pose depends on its phase alone. Carry and
 * Wriggle build on another move, so a change to Walk or Float reaches them too.
 */
#include "content/figures/clips/moves.h"

namespace Content::Figures {
namespace {

// Walk's legs are kept and its lean and tilt shifted, while the arms and face are replaced
// outright.
Pose Carry(float phase) {
  Pose pose = Walk(phase, 0.9f);
  pose.lean -= 8.f;
  pose.tilt += 3.f;
  pose.nearArm = {-4.f, -62.f};
  pose.farArm = {30.f, 48.f};
  pose.face = kGlad;
  pose.prop = "money_box";
  return pose;
}

Pose Startle(float phase) {
  const Pose flinching{.squash = 0.14f, .ears = 20.f, .face = {"closed", "sad", "ee"}};
  const Pose leaping{.lift = 70.f,
                     .squash = -0.1f,
                     .lean = -8.f,
                     .ears = -12.f,
                     .tail = 25.f,
                     .nearArm = kRaised,
                     .farArm = kRaised,
                     .nearLeg = {-22.f, 10.f, -30.f},
                     .farLeg = {30.f, 10.f, 20.f},
                     .face = kStartled,
                     .effect = "alarm"};
  const Pose staring{.lean = -6.f,
                     .ears = -8.f,
                     .tail = 15.f,
                     .nearArm = {52.f, 84.f, "open"},
                     .farArm = {52.f, 84.f, "open"},
                     .face = kStartled,
                     .effect = "alarm"};
  // The keys at 0.56 and 0.72 differ in squash alone, so the landing settles into the stare
  // without moving the limbs.
  Pose landing = staring;
  landing.squash = 0.1f;
  return Through(phase, {{0.f, {}}, {0.12f, flinching}, {0.34f, leaping}, {0.56f, landing}, {0.72f, staring}});
}

Pose Sob(float phase) {
  // The sob takes the first half. From 0.5 on the tears go, the face changes and squash rests at
  // 0.04.
  const bool isSobbing = phase < 0.5f;
  return {.squash = 0.04f + (isSobbing ? 0.025f * Swing(phase, 8.f) : 0.f),
          .lean = 5.f,
          .tilt = 7.f + 2.f * Swing(phase),
          .turn = -0.5f,
          .nod = 0.8f,
          .ears = 34.f,
          .tail = -32.f,
          .nearArm = {8.f, -6.f},
          .farArm = {14.f, 0.f},
          .face = isSobbing ? kCrying : kWorried,
          .effect = isSobbing ? "tears" : ""};
}

// The arms move against each other about 34: a swing of 1 puts them at 48 and 20.
Pose Reel(float phase) {
  return {.lean = 7.f * Swing(phase),
          .tilt = 9.f * Swing(phase, 1.f, 0.15f),
          .turn = -1.f + Swing(phase, 2.f),
          .nod = Swing(phase, 2.f, 0.25f),
          .ears = 22.f,
          .nearArm = {34.f + 14.f * Swing(phase), 0.f, "open"},
          .farArm = {34.f - 14.f * Swing(phase), 0.f, "open"},
          .face = {"wide", "sad", "ee"},
          .effect = "dizzy",
          .effectScale = 1.f + 0.06f * Swing(phase, 3.f)};
}

Pose Point(float phase) {
  // The pointing arm straightens as it rises: (76, 34) at jab 0 and (98, 0) at jab 1, while the
  // body leans after it.
  const float jab = Bounce(phase, 2.f);
  return {.squash = 0.02f * (1.f - jab),
          .lean = 3.f + 4.f * jab,
          .tilt = -6.f,
          .turn = 0.6f,
          .nearArm = {40.f, -50.f},
          .farArm = {76.f + 22.f * jab, 34.f * (1.f - jab), "point", 1.18f},
          .nearLeg = {-8.f},
          .farLeg = {10.f},
          .face = {"open", "raised", "ah"}};
}

Pose Greet(float phase) {
  return Alive({.lean = -3.f + 2.f * Swing(phase, 4.f),
                .tilt = -7.f,
                .turn = -0.9f,
                .farArm = Waving(phase, 4.f),
                .face = phase < 0.35f ? kLaughing : kGlad},
               phase, 2.f);
}

Pose Clap(float phase) {
  const float apart = Bounce(phase, 3.f);
  // The two values shift by opposite amounts and always add up to -76: (8, -84) with the hands
  // together, (34, -110) with them apart.
  const Arm arm{8.f + 26.f * apart, -84.f - 26.f * apart, "open"};
  return {.squash = 0.025f * (1.f - apart),
          .tilt = 5.f * Swing(phase),
          .turn = -0.8f,
          .tail = 16.f * Swing(phase, 2.f),
          .nearArm = arm,
          .farArm = arm,
          .face = kLaughing};
}

Pose Dance(float phase) {
  const float side = Swing(phase);
  const float beat = Bounce(phase, 2.f);
  // Squash runs against the lift: 0.06 on the ground, -0.03 at the top of the hop. The max calls
  // swing out one leg at a time, the far one while side is positive and the near one while it is
  // negative.
  return {.lift = 20.f * beat,
          .shift = 14.f * side,
          .squash = 0.06f - 0.09f * beat,
          .lean = -8.f * side,
          .tilt = -6.f * Swing(phase, 1.f, 0.1f),
          .turn = -1.f + 0.8f * side,
          .tail = 20.f * side,
          .nearArm = {68.f - 38.f * side, 46.f, "open", 1.1f},
          .farArm = {68.f + 38.f * side, 46.f, "open", 1.1f},
          .nearLeg = {-26.f * std::max(0.f, -side), 0.f, -20.f * beat},
          .farLeg = {30.f * std::max(0.f, side), 0.f, 20.f * side},
          .face = kLaughing};
}

Pose Float(float phase) {
  const float paddle = Swing(phase, 4.f);
  return {.roll = 16.f * Swing(phase),
          .turn = -1.f,
          .nod = 0.6f * Swing(phase),
          .ears = -8.f,
          .nearArm = {74.f + 24.f * paddle, 20.f, "open"},
          .farArm = {74.f - 24.f * paddle, 20.f, "open"},
          .nearLeg = {26.f * paddle, 0.f, -20.f},
          .farLeg = {-26.f * paddle, 0.f, -20.f},
          .face = phase < 0.5f ? kStartled : kLaughing};
}

/// Ever faster to and fro, into the saucer.
Pose Wriggle(float phase) {
  Pose pose = Float(phase);
  // Squaring the phase leaves a quarter of the swings for the first half and three quarters for
  // the second. The limbs keep Float's even pace.
  pose.roll = 16.f * Swing(phase * phase, 4.f);
  return pose;
}

}  // namespace

// Startle ends in another pose than it began in, which suits Playback::Once.
std::vector<Clip> ActingClips() {
  return {
      {"run", 0.48f, Run},
      {"carry", 0.8f, Carry, 3},
      {"surprised", 1.f, Startle, 1, Playback::Once},
      {"sad", 2.8f, Sob},
      {"dizzy", 1.6f, Reel},
      {"point", 1.1f, Point, 2},
      {"wave", 2.2f, Greet},
      {"clap", 1.f, Clap},
      {"dance", 1.f, Dance},
      {"float", 1.8f, Float},
      {"Disapearing", 1.8f, Wriggle, 1, Playback::Once},
  };
}

}  // namespace Content::Figures
