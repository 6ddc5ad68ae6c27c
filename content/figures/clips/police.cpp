/*
 * Makes clips of standing guard, sneaking, squirting and surrendering. The three that play once go
 * Through key poses and both start and end in kOnGuard, the pose that the looping guard clip
 * breathes on, so they fit before and after it. WithSack changes a finished pose, which lets Sneak
 * serve with the sack and without.
 */
#include "content/figures/clips/moves.h"

namespace Content::Figures {
namespace {

constexpr Pose kOnGuard{.lean = -2.f, .turn = -0.4f, .nearArm = kOnHip, .farArm = kOnHip};

Pose Salute(float phase) {
  const Pose gathering{.squash = 0.06f, .turn = -0.6f, .farArm = {30.f, 30.f}};
  const Pose saluting{.squash = -0.035f,
                      .lean = -3.f,
                      .tilt = 3.f,
                      .turn = -0.9f,
                      .ears = -6.f,
                      .nearArm = {12.f, 0.f},
                      .farArm = {120.f, 52.f, "open", 1.35f},
                      .face = kGlad};
  // Neighbouring keys with the same pose make a hold: the salute stands from 0.24 to 0.78, about 1
  // s of the 1.9 s clip.
  return Through(phase, {{0.f, kOnGuard}, {0.12f, gathering}, {0.24f, saluting}, {0.78f, saluting}, {1.f, kOnGuard}});
}

Pose LookAround(float phase) {
  Pose ahead = kOnGuard;
  ahead.lean = 8.f;
  ahead.turn = 0.8f;
  ahead.face.brows = "sly";
  Pose behind = ahead;
  behind.lean = -7.f;
  behind.turn = -2.3f;
  return Through(phase,
                 {{0.f, kOnGuard}, {0.12f, ahead}, {0.4f, ahead}, {0.52f, behind}, {0.82f, behind}, {1.f, kOnGuard}});
}

Pose Yawn(float phase) {
  const Pose gathering{.squash = 0.06f, .nod = 0.6f, .nearArm = {20.f, -120.f}, .farArm = {20.f, -120.f}};
  constexpr Arm kReaching{100.f, 36.f, "fist", 1.25f};
  const Pose stretching{.squash = -0.07f,
                        .lean = -5.f,
                        .tilt = -7.f,
                        .turn = -0.8f,
                        .nod = -1.f,
                        .ears = 20.f,
                        .nearArm = kReaching,
                        .farArm = kReaching,
                        .face = {"closed", "raised", "ah"}};
  return Through(phase,
                 {{0.f, kOnGuard}, {0.16f, gathering}, {0.42f, stretching}, {0.74f, stretching}, {1.f, kOnGuard}});
}

// The phase given to Walk is bent: near 0 and 0.5, as the legs pass, it runs about 1.75 times as
// fast, and near 0.25 and 0.75, at full stride, about a quarter as fast. The bend is 0 at both
// ends of the round, so the loop still closes.
Pose Sneak(float phase) {
  // Each step is quick, with a freeze on tiptoe after it.
  Pose pose = Walk(phase + 0.06f * Swing(phase, 2.f), 1.35f);
  pose.squash += 0.06f;
  pose.lean += 10.f;
  pose.tilt -= 9.f;
  // Doubling and clamping the swing makes two held looks, at -1.5 and 0.5, with quick turns
  // between them.
  pose.turn = -0.5f + Clamp(2.f * Swing(phase), -1.f, 1.f);
  pose.ears = 10.f;
  pose.nearArm = {-34.f + 6.f * Swing(phase, 2.f), -76.f};
  pose.farArm = {66.f - 6.f * Swing(phase, 2.f), 56.f};
  pose.nearLeg.raise *= 1.9f;
  pose.farLeg.raise *= 1.9f;
  pose.face = kSly;
  return pose;
}

// Has to follow the move, because it overrides the near arm and the face that Sneak and Run set.
Pose WithSack(Pose pose) {
  pose.prop = "money_sack";
  pose.nearArm = {62.f, 108.f};
  pose.face = kSly;
  return pose;
}

Pose Aim(float phase) {
  return Alive({.lean = 3.f,
                .tilt = -3.f,
                .turn = 0.4f,
                .nearArm = kOnHip,
                .farArm = {66.f, 18.f},
                .nearLeg = {-10.f},
                .farLeg = {12.f},
                .face = kSly,
                .prop = "water_pistol"},
               phase, 2.f);
}

Pose Squirt(float phase) {
  Pose pose = Aim(phase);
  // A single kick that peaks at phase 0.2 and is over at 0.4; without the clamp it would bounce
  // again.
  const float recoil = Bounce(Clamp01(2.5f * phase));
  pose.lean -= 8.f * recoil;
  pose.farArm.elbow += 20.f * recoil;
  pose.face = kLaughing;
  pose.effect = phase < 0.75f ? "squirt" : "";
  pose.effectScale = 0.3f + 1.4f * phase;
  return pose;
}

Pose HandsUp(float phase) {
  // Sixteen trembles in 2 s get fewer than four keys each at 30 keys a second, so a much faster
  // one would be lost in the sampling.
  const float tremble = Swing(phase, 16.f);
  const Arm up{90.f, 62.f + 3.f * tremble, "open", 1.28f};
  return {.squash = 0.03f,
          .lean = -3.f,
          .turn = -0.8f + 0.9f * Clamp(3.f * Swing(phase), -1.f, 1.f),
          .ears = 18.f,
          .tail = -20.f,
          .nearArm = up,
          .farArm = up,
          .nearLeg = {4.f + 2.5f * tremble},
          .farLeg = {-4.f - 2.5f * tremble},
          .face = {"wide", "sad", "oh"}};
}

}  // namespace

// Two rounds make the 1.2 s sneaks 2.4 s long, past the 2 s that a clip needs to blink.
std::vector<Clip> PoliceClips() {
  return {
      {"guard", 3.6f, [](float phase) { return Alive(kOnGuard, phase, 2.f); }},
      {"salute", 1.9f, Salute, 1, Playback::Once},
      {"lookAround", 3.f, LookAround, 1, Playback::Once},
      {"stretch", 2.6f, Yawn, 1, Playback::Once},
      {"sneak", 1.2f, Sneak, 2},
      {"sneakWithSack", 1.2f, [](float phase) { return WithSack(Sneak(phase)); }, 2},
      {"runWithSack", 0.48f, [](float phase) { return WithSack(Run(phase)); }},
      {"aim", 2.4f, Aim},
      {"squirt", 0.55f, Squirt},
      {"handsUp", 2.f, HandsUp},
  };
}

}  // namespace Content::Figures
