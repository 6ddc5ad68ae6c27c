/*
 * Returns particle setups that have all gone through Once, which makes them one-shot effects that
 * wait to be played. Script::AddEffect puts a setup on an object and plays it at a cue. Meshes are
 * built at the first call and shared by later ones, while the setup itself is made anew each time.
 */
#include "content/police/effects.h"

#include "content/models/kit/kit.h"

namespace Content::Police::Effects {
namespace {

using namespace Palette;
using Setup = ParticleSystem::Setup;

constexpr Vec3 kUpward{-90.f, 0.f, 0.f};

MeshPtr Ball() {
  static const ModelMeshes kBall = Sphere(0.5f, kWhite, 8).Glowing(0.7f);
  return kBall.solid;
}

/// Plays once, upward; each particle grows, and shrinks away.
Setup Once(float seconds, Setup setup) {
  setup.duration = seconds;
  setup.loop = setup.playOnEnable = false;
  // Zero angles count as not set, so an effect can't ask for +z with zeros. WaterJet keeps its own
  // even at a yaw of 0, because its pitch is -24.
  if (setup.shapeAngles == kZero) setup.shapeAngles = kUpward;
  // Keys are fractions of a particle's life: a heart that lives 1.2 seconds is at full size from
  // 0.18 to 0.84.
  setup.sizeOverLife = {{0.f, 0.4f}, {0.15f, 1.f}, {0.7f, 1.f}, {1.f, 0.f}};
  return setup;
}

}  // namespace

// A coin thrown straight up at 11 units a second against a gravity of 22 turns after half a
// second, about 2.75 up. With 0.7 to 0.9 seconds to live, it is seen falling as well.
Setup CoinFountain() {
  static const ModelMeshes kCoin = Cylinder(0.5f, 0.14f, kGold, 10).Glowing(0.7f);
  return Once(0.9f, {.rate = 0.f,
                     .bursts = {{0.f, 18}},
                     .radius = 0.4f,
                     .coneAngle = 35.f,
                     .lifetime = {0.7f, 0.9f},
                     .speed = {7.f, 11.f},
                     .size = {0.45f, 0.65f},
                     .rotation = {0.f, 360.f},
                     .spin = {-500.f, 500.f},
                     .gravity = 22.f,
                     .mesh = kCoin.solid});
}

Setup Confetti() {
  static const ModelMeshes kScrap = Box({1.f, 0.08f, 0.6f}, kWhite).Glowing(0.8f);
  return Once(2.5f, {.rate = 30.f,
                     .bursts = {{0.f, 60}},
                     .radius = 3.f,
                     .coneAngle = 30.f,
                     .lifetime = {1.8f, 2.6f},
                     .speed = {7.f, 13.f},
                     .size = {0.16f, 0.26f},
                     .rotation = {0.f, 360.f},
                     .spin = {-400.f, 400.f},
                     .colors = {kToys.begin(), kToys.end()},
                     .gravity = 5.f,
                     .drag = 2.f,
                     .mesh = kScrap.solid});
}

Setup Hearts() {
  return Once(1.4f, {.rate = 4.f,
                     .bursts = {{0.f, 1}},
                     .radius = 0.6f,
                     .lifetime = 1.2f,
                     .speed = {1.f, 1.5f},
                     .size = {0.6f, 0.85f},
                     .colors = {kRed, kPink},
                     .sprite = Sprite::Load("kit/icons/heart")});
}

Setup Puff() {
  return Once(0.1f, {.rate = 0.f,
                     .bursts = {{0.f, 16}},
                     .shape = ParticleSystem::Shape::Ring,
                     .radius = 1.4f,
                     .coneAngle = 75.f,
                     .lifetime = {0.35f, 0.6f},
                     .speed = {3.f, 5.f},
                     .size = {0.45f, 0.8f},
                     .drag = 4.f,
                     .mesh = Ball()});
}

Setup Exhaust() {
  return Once(1.3f, {.rate = 40.f,
                     .radius = 0.5f,
                     .lifetime = {0.3f, 0.5f},
                     .speed = {0.6f, 1.6f},
                     .size = {0.45f, 0.9f},
                     .mesh = Ball()});
}

// The reach comes from pitch, speed and lifetime together: at 7.5 units a second and 24 degrees, a
// drop travels about 4.2 units in 0.62 seconds and is then back at the height it started from.
Setup WaterJet(float seconds, float yaw) {
  return Once(seconds, {.rate = 60.f,
                        .coneAngle = 3.f,
                        .shapeAngles = {-24.f, yaw, 0.f},
                        .lifetime = 0.62f,
                        .speed = {7.f, 8.f},
                        .size = {0.16f, 0.28f},
                        .colors = {kDeepWater, kWater},
                        .gravity = 10.f,
                        .mesh = Ball()});
}

Setup Splashes() {
  return Once(1.6f, {.rate = 50.f,
                     .radius = 1.f,
                     .coneAngle = 60.f,
                     .lifetime = {0.6f, 0.8f},
                     .speed = {2.f, 4.f},
                     .size = {0.1f, 0.22f},
                     .colors = {kWater, kShallows, kWhite},
                     .gravity = 14.f,
                     .mesh = Ball()});
}

// Without speed the flashes stay where they appear. Once pitches the box about x, which leaves its
// length along x. At 2.5 a second for 3 seconds, about seven appear.
Setup CameraFlashes(float length) {
  return Once(3.f, {.rate = 2.5f,
                    .shape = ParticleSystem::Shape::Box,
                    .boxSize = {length, 0.3f, 0.3f},
                    .lifetime = 0.25f,
                    .speed = 0.f,
                    .size = {0.9f, 1.3f},
                    .sprite = Sprite::Load("kit/sparkle")});
}

}  // namespace Content::Police::Effects
