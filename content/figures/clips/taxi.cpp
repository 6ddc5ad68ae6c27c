/*
 * Makes clips of hailing, waiting, opening the door and getting in. Moves with luggage finish in
 * Holding, either by themselves or through With, and it comes last because it replaces the near
 * arm. OpenTheDoor turns its phase back into seconds and hands them to three moves in turn, each
 * counting from its own start. LeapIn and TumbleBack play once, so they need not return to their
 * first pose.
 */
#include "content/figures/clips/moves.h"

namespace Content::Figures {
namespace {

Pose Hail(float phase) {
  const float onToes = Bounce(phase, 2.f);
  const Leg tiptoe{0.f, 0.f, -22.f * onToes};
  return Holding({.lift = 14.f * onToes,
                  .squash = 0.03f - 0.06f * onToes,
                  .lean = -5.f + 2.f * Swing(phase, 3.f),
                  .tilt = -7.f,
                  .turn = -0.4f,
                  .tail = 12.f * Swing(phase, 3.f),
                  .farArm = Waving(phase, 3.f),
                  .nearLeg = tiptoe,
                  .farLeg = tiptoe,
                  .face = kGlad},
                 "suitcase");
}

Pose HailInAHurry(float phase) {
  const Pose calling{.lean = -4.f, .tilt = -8.f, .turn = -0.5f, .farArm = Waving(phase, 4.f), .face = kGlad};
  // Two hops of 0.7 s in the 1.4 s round. The waving was given the whole phase, so its four waves
  // make two a hop.
  return Holding(Hop(calling, Repeat(2.f * phase, 1.f), 62.f), "bag");
}

Pose LookUpAndDownTheRoad(float phase) {
  const Pose waiting{.turn = -0.7f};
  const Pose peering{.lean = 8.f, .tilt = -6.f, .turn = 0.7f, .farArm = {120.f, 58.f, "open", 1.35f}};
  const Pose behind{.lean = -4.f, .tilt = 2.f, .turn = -2.2f, .face = {.brows = "raised"}};
  return Alive(
      Through(
          phase,
          {{0.08f, waiting}, {0.18f, peering}, {0.42f, peering}, {0.54f, behind}, {0.7f, behind}, {0.79f, waiting}}),
      phase, 3.f);
}

Pose Fidget(float phase) {
  // The sign picks the foot: at 1 the near one is raised by 16, at -1 the far one, and the other
  // stays at 0.
  const float side = Swing(phase, 5.f);
  return Holding({.lift = 5.f * std::abs(side),
                  .lean = 3.f * side,
                  .turn = -0.9f + 1.3f * Clamp(2.f * Swing(phase), -1.f, 1.f),
                  .tail = 14.f * side,
                  .farArm = kOnHip,
                  .nearLeg = {.raise = 16.f * std::max(0.f, side)},
                  .farLeg = {.raise = 16.f * std::max(0.f, -side)},
                  .face = {.brows = "sad"}},
                 "bag");
}

// The door-opening plays from the last steps to the door until the passenger leaps in: a walk with a hand out for the
// handle, a pull that steps back along the car with the door, and a spring up onto the sill.
constexpr float kReachSeconds = 1.4f;
constexpr float kPullSeconds = 1.3f;
constexpr float kClimbSeconds = 1.f;
// 3.7 s in all. TaxiClips takes this sum as the length of the round, so lengthening one part
// leaves the pace of the others alone.
constexpr float kDoorSeconds = kReachSeconds + kPullSeconds + kClimbSeconds;

/// From 0 before `from` to 1 after `to`, smoothly.
float Rising(float from, float to, float seconds) { return SmoothStep(0.f, 1.f, InverseLerp(from, to, seconds)); }

/// The passenger is still on the move while this plays, so the legs keep walking.
Pose ReachForTheDoor(float seconds) {
  // The 1.4 s reach is two whole walk rounds of 0.7 s. The phase runs on to 2 without wrapping,
  // which Walk allows because it uses it only in sines.
  const float phase = seconds / 0.7f;
  Pose pose = Walk(phase, 0.85f);
  const float reach = Rising(0.2f, 1.1f, seconds);
  // By the end the swing is back at 0 and the arm at {84, 4}, where PullTheDoor takes it up.
  pose.farArm = {Lerp(30.f, 84.f, reach) + 4.f * Swing(phase), Lerp(20.f, 4.f, reach), "open", 1.1f};
  pose.turn = Lerp(0.35f, -0.3f, reach);
  pose.face = kGlad;
  return pose;
}

/// Leaning back on the handle while small steps follow the door round.
Pose PullTheDoor(float seconds) {
  const float pull = Rising(0.f, 0.35f, seconds);
  // Counting on from kReachSeconds keeps the feet in step across the change of move, and the
  // vigour starts from the same 0.85.
  Pose pose = Walk((kReachSeconds + seconds) / 0.7f, Lerp(0.85f, 0.45f, pull));
  pose.lean = -14.f * pull;
  pose.tilt = -4.f * pull;
  pose.turn = -0.6f;
  pose.farArm = {Lerp(84.f, 68.f, pull), Lerp(4.f, 40.f, pull), "fist", 1.1f};
  pose.face = {"open", "raised", "grin"};
  return pose;
}

/// Holding the open door, a crouch, a spring, and a landing on the sill that bends the knees for the leap in.
Pose ClimbOntoTheSill(float seconds) {
  const Pose holding{.lean = -6.f, .turn = -0.6f, .farArm = {96.f, 46.f, "fist", 1.1f}, .face = kGlad};
  // The sill is reached by the passenger's own rise, so the spring itself is small.
  Pose pose = Hop(holding, std::min(1.f, seconds / (0.7f * kClimbSeconds)), 20.f);
  // The hop fills the first 0.7 s and is then held at phase 1, on the ground. In the last 0.3 s
  // the squash grows by 0.1 and the lean goes from -6 to 6.
  if (seconds > 0.7f * kClimbSeconds) {
    const float landed = Rising(0.7f * kClimbSeconds, kClimbSeconds, seconds);
    pose.squash += 0.1f * landed;
    pose.lean += 12.f * landed;
    pose.face = kLaughing;
  }
  return pose;
}

// At phase 0.5, which is 1.85 s, PullTheDoor gets 0.45 s. A time right on a boundary belongs to
// the later move, which then starts at 0.
Pose OpenTheDoor(float phase) {
  const float seconds = phase * kDoorSeconds;
  if (seconds < kReachSeconds) return ReachForTheDoor(seconds);
  if (seconds < kReachSeconds + kPullSeconds) return PullTheDoor(seconds - kReachSeconds);
  return ClimbOntoTheSill(seconds - kReachSeconds - kPullSeconds);
}

Pose LeapIn(float phase) {
  const Pose crouched{.squash = 0.14f, .lean = 10.f, .farArm = {40.f, 30.f}, .face = kGlad};
  const Pose stretched{.lift = 40.f,
                       .roll = 14.f,
                       .squash = -0.08f,
                       .farArm = kRaised,
                       .nearLeg = {-30.f, 0.f, -40.f},
                       .farLeg = {40.f, 14.f, 10.f},
                       .face = kLaughing};
  const Pose ducked{.roll = 10.f,
                    .squash = 0.2f,
                    .lean = 14.f,
                    .nearLeg = {50.f, 10.f, 30.f},
                    .farLeg = {60.f, 10.f, 40.f},
                    .face = kLaughing};
  // In the 0.35 s clip the full stretch comes after 0.14 s, and the last pose stays ducked.
  return Through(phase, {{0.f, crouched}, {0.4f, stretched}, {1.f, ducked}});
}

Pose TumbleBack(float phase) {
  const Pose pulling{.lean = -12.f, .farArm = {84.f, 0.f, "fist", 1.2f}, .face = {"closed", "sad", "ee"}};
  const Pose flying{.lift = 50.f,
                    .shift = -50.f,
                    .roll = -30.f,
                    .nearArm = kRaised,
                    .farArm = kRaised,
                    .nearLeg = {30.f, 0.f, 30.f},
                    .farLeg = {55.f, 0.f, 50.f},
                    .face = kStartled};
  Pose seated{.lift = -72.f,
              .shift = -90.f,
              .lean = -8.f,
              .tail = 30.f,
              .nearArm = {45.f, 0.f},
              .farArm = {45.f, 0.f},
              .nearLeg = {80.f, 0.f, 80.f},
              .farLeg = {88.f, 0.f, 85.f},
              .face = kLaughing,
              .effect = "dizzy"};
  // Copied from `seated`, so the bump lands on the same spot and keeps the dizzy effect.
  Pose bumped = seated;
  bumped.squash = 0.18f;
  bumped.face = {"closed", "sad", "oh"};
  const Pose risen{.face = kGlad};
  // Over 2 s, the flight peaks at 0.28 s, the bump comes at 0.52 s and the seat is held for 0.78
  // s.
  return Through(phase,
                 {{0.f, pulling}, {0.14f, flying}, {0.26f, bumped}, {0.36f, seated}, {0.75f, seated}, {1.f, risen}});
}

/// `move` with the luggage in hand.
std::function<Pose(float)> With(std::string_view luggage, Pose (*move)(float)) {
  // Captured by value, but `luggage` is only a view: its text must outlive the clip, as the
  // literals in TaxiClips do.
  return [=](float phase) { return Holding(move(phase), luggage); };
}

}  // namespace

// Hail, HailInAHurry and Fidget go in without With because they already call Holding. Five rounds
// of the 0.6 s walk make 3 s, so the blink comes once in five rounds.
std::vector<Clip> TaxiClips() {
  return {
      {"CallTheTaxiWithSuitCase", 1.4f, Hail},
      {"CallTheTaxiWithSuitCaseIdle", 5.16f, With("suitcase", LookUpAndDownTheRoad)},
      {"CallTheTaxiWithCatFamily_CatDaughter_bag1", 1.4f, HailInAHurry},
      {"CallTheTaxiWithCatFamily_CatDaughter_bag2", 3.04f, Fidget},
      {"CallTheTaxiWithCatFamily_CatDaughter_bagIdle2", 5.16f, With("bag", LookUpAndDownTheRoad)},
      {"TaxiOpenTheDoor", kDoorSeconds, With("bag", OpenTheDoor)},
      {"TaxiOpenTheDoorFalling", 2.f, TumbleBack, 1, Playback::Once},
      {"GetInTheCarWithSuitCase", 0.35f, With("suitcase", LeapIn), 1, Playback::Once},
      {"GetInTheCarWithCatFamily_CatDaughter_bag", 0.35f, With("bag", LeapIn), 1, Playback::Once},
      {"walkWithCatFamily_CatDaughter_bag", 0.6f, With("bag", [](float phase) { return Walk(phase, 1.15f); }), 5},
  };
}

}  // namespace Content::Figures
