/*
 * Sets up the particle effects of a fire: flames in a window, smoke over a roof, steam and a burst
 * of stars. Functions such as Puffs, Sparks and Glow only fill in settings; AddEmitter turns
 * settings into a child object with a particle system and a drawing order. Flames, smoke and stars
 * are left inactive for the game to switch on, while flames and steam also get a controller that
 * holds their systems.
 */
#include "content/fire/effects.h"

#include "content/palette.h"
#include "game/missions/fire/fire_effects.h"

namespace Content::Fire {
namespace {

using namespace Palette;
using Emitter = ParticleSystem::Setup;

// Turns an emitter that throws along +z so that it throws straight up.
constexpr Vec3 kUpward{-90.f, 0.f, 0.f};
/// Keeps the wall from cutting into what burns in front of it.
constexpr QuadStyle kBeforeWall{.depthBias = 1.4f};
constexpr Color kSmoke = Color::Hex(0x6E7392);
constexpr Color kPaleSmoke = Color::Hex(0x9A9DB8);

/// From back to front.
enum Order { kGlowOrder = -3, kSmokeOrder, kFlameOrder, kSteamOrder = 1, kStarsOrder = 4 };

ParticleSystem& AddEmitter(GameObject& parent, std::string name, Vec3 place, Order order, Emitter emitter) {
  ParticleSystem& system = parent.CreateChild(std::move(name), place).Add<ParticleSystem>(std::move(emitter));
  // Counting on from -3, smoke gets -2 and flames -1. The hose draws its water at 2, between steam
  // and stars, so a change to these values has to keep that gap.
  system.sortingOrder = order;
  return system;
}

/// Round clouds that swell as they rise, and thin out.
Emitter Puffs(float rate, float seconds, float speed, float size, std::vector<Color> colors) {
  // Everything scales with the arguments. The roof's smoke, with 4 a second, 3.2 seconds and size
  // 5, has 10 to 13 puffs in the air, which start within 1.25 of the centre and swell to as much
  // as 6.25 before they vanish.
  return {.rate = rate,
          .radius = size * 0.25f,
          .coneAngle = 16.f,
          .shapeAngles = kUpward,
          .lifetime = {seconds * 0.8f, seconds},
          .speed = {speed * 0.8f, speed},
          .size = {size * 0.75f, size},
          .rotation = {-40.f, 40.f},
          .spin = {-30.f, 30.f},
          .colors = std::move(colors),
          .colorOverLife = {{0.f, Colors::kWhite},
                            {0.55f, Colors::kWhite.WithAlpha(0.85f)},
                            {1.f, Colors::kWhite.WithAlpha(0.f)}},
          .sizeOverLife = {{0.f, 0.3f}, {0.3f, 0.85f}, {1.f, 1.25f}},
          .sprite = Sprite::Load("fire/puff"),
          .style = kBeforeWall};
}

ParticleSystem& AddTongues(GameObject& fire) {
  // The game sets their size, so they are brought to a window's by their object's scale.
  constexpr float kScale = 1.95f / FireParticleController::kFlameSize;
  // Radius and speed are divided by the scale that the object gets below, which brings them back
  // to 0.6 and 0.3, and the size to 1.95. The gravity is not divided, so it does change with the
  // scale. Being negative, it pulls the tongues upward.
  ParticleSystem& tongues = AddEmitter(fire, "Flames", kUp * -0.15f, kFlameOrder,
                                       {.rate = 15.f,
                                        .radius = 0.6f / kScale,
                                        .coneAngle = 4.f,
                                        .shapeAngles = kUpward,
                                        .lifetime = {0.5f, 0.7f},
                                        .speed = 0.3f / kScale,
                                        .size = FireParticleController::kFlameSize,
                                        .rotation = {-9.f, 9.f},
                                        .spin = {-16.f, 16.f},
                                        .colors = {Colors::kWhite},
                                        .gravity = -6.5f,
                                        .sizeOverLife = {{0.f, 0.45f}, {0.3f, 1.f}, {0.6f, 0.85f}, {1.f, 0.1f}},
                                        .sprite = Sprite::Load("fire/flame"),
                                        .style = kBeforeWall});
  // Must stay the same kScale that the settings above were divided by.
  tongues.transform.SetLocalScale(kScale);
  return tongues;
}

Emitter Sparks() {
  return {.rate = 7.f,
          .radius = 0.8f,
          .shapeAngles = kUpward,
          .lifetime = {0.6f, 1.f},
          .speed = {2.f, 3.4f},
          .size = {0.3f, 0.5f},
          .colors = {kYellow, kOrange},
          .sizeOverLife = {{0.f, 1.f}, {1.f, 0.f}},
          .sprite = Sprite::Load("kit/sparkle"),
          .style = kBeforeWall};
}

Emitter Glow() {
  // A new glow comes every third of a second and each lasts 0.7, so about two overlap: one
  // brightens while the one before fades, and the light never goes out between them.
  return {.rate = 3.f,
          .lifetime = 0.7f,
          .speed = 0.f,
          .size = {4.2f, 4.8f},
          .colors = {Color::Hex(0xFF7A1A, 0.75f)},
          .colorOverLife = {{0.f, Colors::kWhite.WithAlpha(0.f)},
                            {0.5f, Colors::kWhite},
                            {1.f, Colors::kWhite.WithAlpha(0.f)}},
          .style = kBeforeWall};
}

void BuildFlames(GameObject& fire) {
  // Switched off before the emitters are added, so none of them runs on the template itself.
  fire.SetActive(false);
  fire.Add<FireParticleController>(FireParticleController::Setup{
      .fireParticle = AddTongues(fire),
      .sparklesParticle = AddEmitter(fire, "Sparks", kUp * 0.6f, kFlameOrder, Sparks()),
      .glowParticle = AddEmitter(fire, "Glow", kUp * 0.5f, kGlowOrder, Glow()),
      .smokeParticle =
          AddEmitter(fire, "Smoke", kUp * 1.5f, kSmokeOrder, Puffs(3.f, 1.3f, 1.3f, 1.3f, {kSmoke, kPaleSmoke}))});
}

}  // namespace

Template FlamesTemplate() { return {"FireParticle", BuildFlames}; }

GameObject& AddRoofSmoke(GameObject& house, Vec3 place) {
  GameObject& smoke =
      AddEmitter(house, "Smoke", place, kSmokeOrder, Puffs(4.f, 3.2f, 3.8f, 5.f, {kSmoke, kPaleSmoke})).gameObject;
  smoke.SetActive(false);
  return smoke;
}

SteamParticleController& AddSteam(GameObject& parent) {
  Emitter puffs = Puffs(9.f, 0.9f, 3.2f, 1.25f, {Colors::kWhite.WithAlpha(0.85f)});
  // Much wider than the 16 degrees of smoke, so the steam spreads out instead of rising in a
  // column.
  puffs.coneAngle = 55.f;
  ParticleSystem& steam = AddEmitter(parent, "Steam", kZero, kSteamOrder, puffs);
  // The controller sits on the emitter's own object, so moving that object moves the steam.
  return steam.gameObject.Add<SteamParticleController>(SteamParticleController::Setup{.particleRef = steam});
}

GameObject& AddStarBurst(GameObject& parent) {
  GameObject& burst = parent.CreateChild("StarBurst");
  burst.SetActive(false);
  // With no rate and no loop, the 16 stars at time 0 are all that one play gives, and the last is
  // gone after 1.1 seconds. Drag brakes their fast start and gravity then pulls them down. Without
  // a depth test they show even in front of walls that are nearer to the camera.
  AddEmitter(burst, "Stars", kUp, kStarsOrder,
             {.loop = false,
              .rate = 0.f,
              .bursts = {{0.f, 16}},
              .shape = ParticleSystem::Shape::Sphere,
              .radius = 0.4f,
              .lifetime = {0.7f, 1.1f},
              .speed = {7.f, 11.f},
              .size = {0.7f, 1.2f},
              .rotation = {0.f, 72.f},
              .spin = {-240.f, 240.f},
              .gravity = 4.f,
              .drag = 2.6f,
              .sizeOverLife = {{0.f, 0.3f}, {0.15f, 1.f}, {0.7f, 0.9f}, {1.f, 0.f}},
              .sprite = Sprite::Load("kit/star"),
              .style = {.depthTest = false}});
  return burst;
}

}  // namespace Content::Fire
