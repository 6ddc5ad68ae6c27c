/*
 * Describes a bitten biscuit with limbs as an Anatomy, and its motions as Acts whose functions map
 * a phase from 0 to 1 to a Pose. Both go into one static Puppet, which records them on the first
 * call and then serves each object that MakeCookie is given.
 */
#include "content/highway/monsters/monsters.h"
#include "content/highway/monsters/puppet.h"

namespace Content::Monsters {

using namespace Palette;

namespace {

constexpr Color kDough = Color::Hex(0xF0B464);
constexpr Color kChocolate = Color::Hex(0x6B3F2A);
constexpr float kRadius = 2.45f;
constexpr float kHalfDepth = 0.6f;

/// Somebody has had a bite of it.
Model Biscuit() {
  // The big arc runs from 72 round to 378 degrees and leaves a gap between 18 and 72. The two
  // small arcs run backward, so they dent the outline inward, and they must follow in this order
  // to lead from 18 degrees back to the start without crossing.
  Outline outline = Outlines::Arc({}, kRadius, 72.f, 378.f, 20);
  for (const Outline& tooth :
       {Outlines::Arc({1.85f, 1.25f}, 0.48f, 290.f, 170.f, 3), Outlines::Arc({1.25f, 1.85f}, 0.48f, 260.f, 160.f, 3)}) {
    outline.insert(outline.end(), tooth.begin(), tooth.end());
  }
  Model biscuit = Extrusion(outline, 2.f * kHalfDepth, kDough, 0.14f).Graded(kWood, Lerp(kDough, kButter, 0.5f));
  // Stretched to 0.73 in half depth, a chip pokes out 0.13 from both faces. The angles leave out
  // the stretch from 250 to 368 degrees, where the bite is.
  const Model chip = Sphere(0.28f, kChocolate, 6).Scaled({1.f, 1.f, 2.6f}).Faceted();
  for (const float angle : {8.f, 42.f, 80.f, 128.f, 165.f, 205.f, 250.f}) biscuit += chip.Raised(1.88f).Rolled(angle);
  return biscuit;
}

Anatomy CookieAnatomy() {
  const Model cheeks = Disc(0.3f, kPink).At(1.25f, -0.3f, 0.f).Paired();
  const Model glove = Sphere(0.48f, kWhite, 10) + Sphere(0.22f, kWhite, 7).At(-0.42f, 0.15f, 0.f);
  const Model shoe = Dome(0.62f, kRed).Scaled({1.f, 1.1f, 1.45f}).Glossy().At(0.f, 0.f, 0.3f);
  const Model cherry =
      Sphere(0.7f, kWhite, 10).Scaled({1.f, 0.55f, 0.9f}) + Sphere(0.36f, kRed, 10).Glossy().Raised(0.6f);
  // Limbs are modelled around their joints, so an arm hangs down from its own origin. The heights
  // must add up to put the soles on the ground: 3.45 - 2 - 1.45 = 0.
  return {.body = {Biscuit(), kUp * 3.45f},
          .head = {(Grin(0.95f).Raised(-0.4f) + cheeks).OnFront(kHalfDepth + 0.02f)},
          .eyes = {GooglyEyes(0.6f, 0.6f), {0.f, 0.6f, kHalfDepth}},
          .arm = {(Post(0.18f, 1.3f, kChocolate, 6) + glove).Raised(-1.3f), {kRadius - 0.2f, -0.2f, 0.f}},
          .leg = {(Post(0.22f, 1.7f, kChocolate, 6) + shoe).Raised(-1.45f), {0.95f, -2.f, 0.f}},
          .extra = {cherry, {-0.3f, kRadius, 0.f}}};
}

Pose Stomp(float phase) {
  // Each foot comes down as a squash begins, at phases 0.4 and 0.9. In an act of 1.5 seconds that
  // is 0.6 and 1.35, the times of the "IdleStomp" events, so the three must change together.
  const Vec2 step{Hump(phase, 0.f, 0.4f), Hump(phase, 0.5f, 0.9f)};
  return {.squash = 0.12f * (Hump(phase, 0.4f, 0.5f) + Hump(phase, 0.9f, 1.f)),
          .tumble = kForward * 12.f * (step.x - step.y),
          .arms = 50.f + 50.f * step,
          .feet = 0.6f * step};
}

Pose Giggle(float phase) {
  return {.lift = 0.2f * std::abs(Swing(phase, 3.f)),
          .arms = Vec2(20.f + 15.f * Swing(phase, 6.f)),
          .wag = 12.f * Swing(phase, 6.f),
          .eyes = 0.25f};
}

Pose Twist(float phase) {
  return {.tumble = kUp * 35.f * Swing(phase, 2.f),
          .arms = {90.f + 45.f * Swing(phase, 2.f), 90.f - 45.f * Swing(phase, 2.f)}};
}

/// A bump from `side` sets it wobbling, and then it rolls off like a wheel toward `away` along x.
void AddTumble(std::vector<Act>& acts, const std::string& side, float away) {
  // The capture is by value because the pose functions are called after this function has
  // returned.
  const auto wobble = [away](float phase) {
    return Pose{.squash = 0.2f * Hump(phase, 0.f, 0.5f),
                .tumble = {-18.f * Hump(phase), 0.f, -away * 12.f * Swing(phase)},
                .arms = Vec2(130.f),
                .eyes = 1.3f};
  };
  const auto roll = [away](float phase) {
    return Pose{.lift = 1.5f * std::abs(Swing(phase)),
                .shift = away * 9.f * phase,
                .size = 1.f - 0.98f * phase * phase * phase,
                .tumble = kForward * -away * 540.f * phase,
                .arms = Vec2(110.f)};
  };
  acts.push_back({"Collision" + side, 0.4f, wobble});
  acts.push_back({"Death" + side, 1.f, roll});
}

std::vector<Act> CookieActs() {
  std::vector<Act> acts{Wave("Idle1"),
                        {"Idle2", 1.5f, Stomp, {{0.6f, "IdleStomp"}, {1.35f, "IdleStomp"}}},
                        {"Idle3", 1.2f, Giggle},
                        {"Idle4", 1.4f, Twist},
                        Jump()};
  AddTumble(acts, "Left", -1.f);
  AddTumble(acts, "Right", 1.f);
  return acts;
}

}  // namespace

SkeletonAnimation& MakeCookie(GameObject& object) {
  static const Puppet kPuppet(CookieAnatomy(), CookieActs());
  return kPuppet.MakeOn(object);
}

}  // namespace Content::Monsters
