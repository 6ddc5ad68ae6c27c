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

/// The passenger is still on the move while this plays, so the legs keep walking.
Pose ReachForTheDoor(float phase) {
  Pose pose = Walk(phase, 0.85f);
  pose.farArm = {74.f + 8.f * Swing(phase), 18.f - 16.f * Swing(phase), "open", 1.1f};
  pose.face = kGlad;
  return Holding(pose, "bag");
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
  Pose bumped = seated;
  bumped.squash = 0.18f;
  bumped.face = {"closed", "sad", "oh"};
  const Pose risen{.face = kGlad};
  return Through(phase,
                 {{0.f, pulling}, {0.14f, flying}, {0.26f, bumped}, {0.36f, seated}, {0.75f, seated}, {1.f, risen}});
}

/// `move` with the luggage in hand.
std::function<Pose(float)> With(std::string_view luggage, Pose (*move)(float)) {
  return [=](float phase) { return Holding(move(phase), luggage); };
}

}  // namespace

std::vector<Clip> TaxiClips() {
  return {
      {"CallTheTaxiWithSuitCase", 1.4f, Hail},
      {"CallTheTaxiWithSuitCaseIdle", 5.16f, With("suitcase", LookUpAndDownTheRoad)},
      {"CallTheTaxiWithCatFamily_CatDaughter_bag1", 1.4f, HailInAHurry},
      {"CallTheTaxiWithCatFamily_CatDaughter_bag2", 3.04f, Fidget},
      {"CallTheTaxiWithCatFamily_CatDaughter_bagIdle2", 5.16f, With("bag", LookUpAndDownTheRoad)},
      {"TaxiOpenTheDoor", 0.7f, ReachForTheDoor, 2},
      {"TaxiOpenTheDoorFalling", 2.f, TumbleBack, 1, Playback::Once},
      {"GetInTheCarWithSuitCase", 0.35f, With("suitcase", LeapIn), 1, Playback::Once},
      {"GetInTheCarWithCatFamily_CatDaughter_bag", 0.35f, With("bag", LeapIn), 1, Playback::Once},
      {"walkWithCatFamily_CatDaughter_bag", 0.6f, With("bag", [](float phase) { return Walk(phase, 1.15f); }), 5},
  };
}

}  // namespace Content::Figures
