/*
 * Models a lizard in a swimming ring and hands it, with its acts, to a static Puppet that
 * MakeLizard puts on objects. Only the dance is written here; the wave, the jump and the exit are
 * shared ones from the puppet's code.
 */
#include "content/highway/monsters/monsters.h"
#include "content/highway/monsters/puppet.h"

namespace Content::Monsters {

using namespace Palette;

namespace {

constexpr Color kHide = Color::Hex(0x2CC7B0);

Model Spike(float size) { return Cone(0.5f * size, size, kOrange, 8); }

/// It is on its way to the beach, in a swimming ring.
Model Belly() {
  // A full circle swept round the axis makes the ring. Its inner radius of 1.45 is less than the
  // belly's there, so no gap shows between them.
  const Model ring =
      WedgedLathe(Outlines::Arc({1.95f, 0.f}, 0.5f, -90.f, 270.f, 8), {kPink, kPink, kWhite, kWhite}, 16);
  return Sphere(1.75f, kHide, 14).Grounded(0.2f) + Sphere(1.3f, kButter).At(0.f, 0.f, 0.62f) +
         ring.Glossy().Pitched(8.f).Raised(-0.55f);
}

Model Head() {
  const Model nostrils = Sphere(0.11f, kInk, 6).At(0.35f, 0.62f, 1.02f).Paired();
  // The snout is 2.2 deep, so its front is at 1.1 and the grin lies 0.01 before it.
  const Model snout = RoundedBox({2.5f, 1.4f, 2.2f}, 0.55f, Lerp(kHide, kMint, 0.4f), 3).Raised(-0.7f) + nostrils +
                      Grin(0.62f).Raised(0.22f).OnFront(1.11f);
  const Model crest = Spike(0.9f).Raised(1.15f);
  return (Sphere(1.3f, kHide, 14) + crest + crest.Rolled(32.f).Paired() + snout.At(0.f, -0.4f, 0.6f))
      .Pitched(-12.f)
      .Raised(0.9f);
}

Model Tail() {
  Model tail;
  // The height grows with the square of the joint, so the tail curls upward: the last ball is 2.48
  // out and 1.76 up, with a radius of 0.33.
  for (int joint = 0; joint < 5; ++joint) {
    const float along = static_cast<float>(joint);
    const float radius = 0.85f - 0.13f * along;
    tail += (Sphere(radius, kHide, 10) + Spike(radius).Raised(radius * 0.85f))
                .At(0.62f * along, 0.11f * along * along, 0.f);
  }
  return tail;
}

Anatomy LizardAnatomy() {
  const Model toes = Sphere(0.2f, kWhite, 6).Row(3, kRight * 0.38f).At(0.f, 0.18f, 1.15f);
  const Model foot = Dome(0.75f, kHide).Scaled({1.f, 1.f, 1.3f}).At(0.f, 0.f, 0.3f) + toes;
  // As 2.4 - 1.2 - 1.2 = 0, the feet rest on the ground.
  return {.body = {Belly(), kUp * 2.4f},
          .head = {Head(), {0.f, 1.3f, 0.2f}},
          .eyes = {GooglyEyes(0.55f, 0.58f), {0.f, 1.75f, 0.72f}},
          .arm = {Capsule(0.36f, 1.7f, kHide).Raised(-1.5f), {1.45f, 0.9f, 0.4f}},
          .leg = {(Post(0.55f, 1.4f, kHide, 8) + foot).Raised(-1.2f), {0.95f, -1.2f, 0.f}},
          .extra = {Tail(), {0.8f, -1.1f, -1.4f}}};
}

Pose Hula(float phase) {
  // Two whole swings bring the pose back to its start, so the dance can loop. The head inherits
  // the body's tilt of 11 degrees and turns back 16, which leaves it leaning 5 the other way.
  const float hips = Swing(phase, 2.f);
  return {.shift = 0.35f * hips,
          .tumble = kForward * 11.f * hips,
          .head = kForward * -16.f * hips,
          .arms = {100.f + 30.f * hips, 100.f - 30.f * hips},
          .wag = 25.f * hips};
}

}  // namespace

SkeletonAnimation& MakeLizard(GameObject& object) {
  static const Puppet kPuppet(LizardAnatomy(), {Wave("Idle1"), {"Idle2", 1.6f, Hula}, Jump(), TwirlAway()});
  return kPuppet.MakeOn(object);
}

}  // namespace Content::Monsters
