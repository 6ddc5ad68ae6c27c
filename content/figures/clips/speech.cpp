/*
 * Makes talking clips in layers. Explain and Instruct go Through key poses for body, arms and
 * brows; Emphatic then adds nods and breath, and Speaking picks the mouth last. Goodbye and the
 * mouth-only clip put Speaking straight on a nearly empty pose, so that what they leave at ease
 * gets no keys.
 */
#include "content/figures/clips/moves.h"

namespace Content::Figures {
namespace {

/// Nods along with the words.
Pose Emphatic(Pose pose, float phase) {
  pose.tilt += 2.f * Swing(phase, 5.f);
  pose.nod += 0.3f * Swing(phase, 7.f);
  // 26 syllables are two full runs of the 13 mouth shapes, so a loop comes back to its first
  // shape. Over 3.4 s each syllable lasts about 0.13 s.
  return Speaking(Alive(pose, phase, 3.f), phase, 26);
}

Pose Explain(float phase) {
  const Pose listening{.turn = -0.6f, .nearArm = {24.f, -40.f}, .farArm = {26.f, 30.f}};
  const Pose onePaw{.lean = 3.f,
                    .tilt = 4.f,
                    .turn = -0.3f,
                    .nearArm = kOnHip,
                    .farArm = {50.f, 62.f, "open"},
                    .face = {.brows = "raised"}};
  const Pose bothPaws{.squash = -0.02f,
                      .lean = -2.f,
                      .tilt = -5.f,
                      .turn = -1.f,
                      .nearArm = {48.f, 64.f, "open"},
                      .farArm = {48.f, 64.f, "open"},
                      .face = {.brows = "raised"}};
  // Passing through `listening` at 0.48 separates the two gestures, and ending on it joins the
  // loop.
  return Emphatic(Through(phase, {{0.f, listening},
                                  {0.12f, onePaw},
                                  {0.36f, onePaw},
                                  {0.48f, listening},
                                  {0.6f, bothPaws},
                                  {0.84f, bothPaws},
                                  {1.f, listening}}),
                  phase);
}

Pose Instruct(float phase) {
  const Pose ready{.turn = -0.8f, .nearArm = kOnHip, .farArm = {30.f, 50.f}};
  // Built anew for each phase, so the finger goes on wagging by 12 either way while this key is
  // held from 0.12 to 0.48.
  const Pose fingerUp{.squash = -0.02f,
                      .lean = -3.f,
                      .tilt = -6.f,
                      .turn = -0.8f,
                      .nearArm = kOnHip,
                      .farArm = {82.f, 72.f + 12.f * Swing(phase, 8.f), "point", 1.18f},
                      .face = {.brows = "raised"}};
  const Pose thatWay{.lean = 5.f, .tilt = 2.f, .turn = 0.3f, .nearArm = kOnHip, .farArm = {88.f, 8.f, "point", 1.1f}};
  return Emphatic(
      Through(phase,
              {{0.f, ready}, {0.12f, fingerUp}, {0.48f, fingerUp}, {0.6f, thatWay}, {0.86f, thatWay}, {1.f, ready}}),
      phase);
}

Pose Attend(float phase) { return Alive({.tilt = -2.f, .turn = -0.8f, .nearArm = kOnHip}, phase, 2.f); }

/// Touches only the face and the free arm: the legs go on walking and the other paw keeps its luggage.
Pose Goodbye(float phase) { return Speaking({.turn = -1.f, .farArm = Waving(phase, 5.f)}, phase, 20); }

}  // namespace

// Goodbye plays once, so its 20 syllables need not end on the first mouth shape. The mouth-only
// clip lasts 1.6 s, too short for a blink, which would change the eyes as well.
std::vector<Clip> SpeechClips() {
  return {
      {"talk", 3.4f, Explain},
      {"idle", 3.f, Attend},
      {"talk1", 3.2f, Explain},
      {"talk2", 3.2f, Instruct},
      {.name = "talk_3", .roundSeconds = 2.6f, .pose = Goodbye, .playback = Playback::Once},
      {"talk_only_mouth", 1.6f, [](float phase) { return Speaking({}, phase, 13); }},
  };
}

}  // namespace Content::Figures
