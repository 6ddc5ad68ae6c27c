/*
 * Builds a toy robot out of kit shapes and gives it a dance of its own. Each limb is modelled
 * about its own joint, and RobotAnatomy says where that joint sits on the body or, for the eyes,
 * on the head. MakeRobot turns the anatomy and four acts into one shared puppet and puts it on the
 * object it is given.
 */
#include "content/highway/monsters/monsters.h"
#include "content/highway/monsters/puppet.h"

namespace Content::Monsters {

using namespace Palette;

namespace {

Model Chest() {
  const auto button = [](float x, Color color) { return Sphere(0.24f, color, 8).At(x, -0.55f, 0.f); };
  const Model panel = RoundedPanel({2.3f, 1.7f}, 0.3f, kWhite) +
                      Decal(Outlines::Star(0.55f, 0.28f), kYellow).Raised(0.22f).OnFront(0.01f) + button(-0.7f, kRed) +
                      button(0.f, kGreen) + button(0.7f, kBlue);
  // Lowering the box by half its height of 2.5 brings its middle to the joint, about which the
  // body tumbles. The panel at 1.11 just clears the front, which is at 2.2 / 2 = 1.1.
  return RoundedBox({3.3f, 2.5f, 2.2f}, 0.45f, kPurple, 3).Grounded(0.2f).Glossy().Raised(-1.25f) +
         panel.OnFront(1.11f);
}

Model Head() {
  const Model face = RoundedPanel({2.3f, 1.45f}, 0.35f, kPowder) + Grin(0.5f).Raised(-0.15f).OnFront(0.01f);
  const Model ears = Cylinder(0.42f, 0.35f, kYellow).Rolled(-90.f).At(1.4f, 0.95f, 0.f).Paired();
  const Model aerial = Post(0.07f, 0.5f, kSteel) + Sphere(0.28f, kRed, 8).Raised(0.65f);
  const Model head = RoundedBox({2.9f, 1.9f, 1.9f}, 0.4f, kOrange, 3).Glossy() + face.Raised(0.95f).OnFront(0.96f) +
                     ears + aerial.Raised(1.9f);
  return Post(0.5f, 0.5f, kSteel, 8).Raised(-0.1f) + head.Pitched(-10.f).Raised(0.2f);
}

// The rings hang below the joint: five of them, 0.3 apart and lowered by 0.75, have their centres
// from y = -1.35 up to -0.15.
Model Hose(float radius, int rings) {
  return Torus(radius, 0.17f, kChrome, 8, 5).Row(rings, kUp * 0.3f).Raised(-0.15f * static_cast<float>(rings));
}

/// It is a wind-up toy.
Model Key() {
  const Model bow =
      Torus(0.5f, 0.17f, kGold, 10).Pitched(90.f).At(1.75f, 0.f, 0.f) + Beam(kZero, kRight * 1.3f, 0.3f, kGold);
  return bow.Paired().Glossy();
}

Anatomy RobotAnatomy() {
  std::vector<Vec3> claw;
  // The arc stops 80 degrees short of a full circle, which leaves the claw open at the bottom.
  for (const Vec2& point : Outlines::Arc({0.f, -2.f}, 0.45f, -50.f, 230.f, 7)) claw.emplace_back(point, 0.f);
  // The soles end up on the ground: the body's joint at 2.6, the hip at -1.2 and the boot at -1.4
  // add up to 0.
  const Model boot = RoundedBox({1.25f, 0.7f, 1.8f}, 0.28f, kOrange).At(0.f, -1.4f, 0.25f);
  return {.body = {Chest(), kUp * 2.6f},
          .head = {Head(), kUp * 1.25f},
          .eyes = {GooglyEyes(0.42f, 0.55f), {0.f, 1.62f, 0.72f}},
          .arm = {Sphere(0.5f, kYellow, 10) + Hose(0.18f, 5) + Tube(claw, 0.19f, kRed), {1.85f, 0.7f, 0.f}},
          .leg = {Hose(0.26f, 3) + boot, {0.85f, -1.2f, 0.f}},
          .extra = {Key(), {0.f, 0.6f, -1.5f}}};
}

/// In jerks.
Pose Dance(float phase) {
  // Clipping four times the swing makes the jerk: 0.1 gives 0.4, but from 0.25 on the beat holds
  // at 1. There the arms are at 145 and 35 degrees and the foot at +x is 0.35 up.
  const float beat = Clamp(4.f * Swing(phase, 2.f), -1.f, 1.f);
  return {.tumble = kUp * 14.f * beat,
          .head = kUp * 40.f * beat * Hump(phase),
          .arms = {90.f + 55.f * beat, 90.f - 55.f * beat},
          .feet = Vec2(std::max(beat, 0.f), std::max(-beat, 0.f)) * 0.35f,
          .wag = 60.f * beat};
}

}  // namespace

SkeletonAnimation& MakeRobot(GameObject& object) {
  // Built on the first call and then shared. It is static because a puppet must outlive the
  // objects made from it.
  static const Puppet kPuppet(RobotAnatomy(), {Wave("Idle1"), {"Idle2", 1.8f, Dance}, Jump(), TwirlAway()});
  return kPuppet.MakeOn(object);
}

}  // namespace Content::Monsters
