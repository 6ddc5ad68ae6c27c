/*
 * Adds particle systems to props at the origin, advances time with the frame helpers, then reads
 * counts, play state and bounds. The expected numbers are worked out by hand from each setup, so a
 * changed default for cycle length or lifetime can shift them.
 */
#include "engine/render/particle_system.h"

#include <gmock/gmock.h>

#include "tests/engine/render/props.h"
#include "tests/support/frames.h"

namespace {

ParticleSystem& AddSystem(ParticleSystem::Setup setup) { return ObjectAt(kZero).Add<ParticleSystem>(std::move(setup)); }

TEST(ParticleSystem, EmitsByRateAndBurstsWithinItsLimit) {
  // Counts are whole particles: 3 * 2.5 = 7.5 gives 7, and 75 * 2.5 = 187.5 gives 187. With
  // bursts, three one-second cycles begin within 2.5 seconds and two reach 0.75, hence 3 * 10 + 2
  // * 1 = 32.
  const struct {
    const char* name;
    ParticleSystem::Setup setup;
    int afterTwoAndAHalfSeconds;
  } cases[] = {
      {"a rate below one a frame", {.rate = 3.f, .lifetime = 9.f}, 7},
      {"a rate above one a frame", {.rate = 75.f, .lifetime = 9.f}, 187},
      {"the old ones die", {.rate = 3.f, .lifetime = 1.f}, 3},
      {"the limit", {.rate = 50.f, .maxParticles = 5, .lifetime = 9.f}, 5},
      {"bursts in every cycle", {.rate = 0.f, .bursts = {{0.f, 10}, {0.75f, 1}}, .lifetime = 9.f}, 32},
      {"one cycle only", {.loop = false, .rate = 2.5f, .bursts = {{0.f, 10}}, .lifetime = 9.f}, 12},
      {"a cycle of no length", {.duration = 0.f, .loop = false, .bursts = {{0.f, 10}}, .lifetime = 9.f}, 10},
      {"not started", {.playOnEnable = false}, 0},
  };
  for (const auto& [name, setup, expected] : cases) {
    const ParticleSystem& system = AddSystem(setup);
    RunSeconds(2.5f);
    EXPECT_EQ(system.ParticleCount(), expected) << name;
  }
}

TEST(ParticleSystem, StopLetsParticlesLiveOutAndReachesChildren) {
  ParticleSystem& parent = AddSystem({});
  ParticleSystem& child = parent.gameObject.CreateChild("Child").Add<ParticleSystem>(ParticleSystem::Setup{});
  RunSeconds(1.f);
  parent.Stop();
  RunSeconds(0.5f);
  EXPECT_TRUE(child.IsPlaying());
  RunSeconds(0.6f);
  EXPECT_FALSE(child.IsPlaying());

  parent.Play(ParticleSystem::Reach::Alone);
  RunSeconds(0.5f);
  EXPECT_GT(parent.ParticleCount(), 0);
  EXPECT_FALSE(child.IsPlaying());

  parent.gameObject.SetActive(false);
  parent.gameObject.SetActive(true);
  EXPECT_EQ(parent.ParticleCount(), 0) << "a pooled effect starts afresh";
  EXPECT_TRUE(child.IsEmitting());
}

TEST(ParticleSystem, ParticlesFallAndOnlyLocalOnesFollowTheObject) {
  for (const auto& [space, x] : {std::pair(ParticleSystem::Space::World, 0.f), {ParticleSystem::Space::Local, 50.f}}) {
    ParticleSystem& system = AddSystem(
        {.playOnEnable = false, .space = space, .coneAngle = 0.f, .lifetime = 2.f, .speed = 3.f, .gravity = 10.f});
    // Forward now points up, so after one second the particle's height is 3 * 1 - 10 * 1 * 1 / 2 =
    // -2.
    system.transform.SetEulerAngles({-90, 0, 0});
    system.Emit(1);
    RunSeconds(1.f);
    // Moved after the flight, so the shift of 50 shows in the bounds only where particles live in
    // the object's space.
    system.transform.SetPosition({50, 0, 0});
    EXPECT_LT(Distance(system.WorldBounds().Centre(), {x, 3.f - 5.f, 0.f}), 0.01f) << x;
  }
}

TEST(ParticleSystem, LeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const float undisturbed = Random::Value();
  Random::Seed(7);
  // A sphere and a range of speeds both call for random numbers, which must not come from the
  // sequence that the game seeds.
  AddSystem({.shape = ParticleSystem::Shape::Sphere, .speed = {1.f, 2.f}});
  RunSeconds(1.f);
  EXPECT_EQ(Random::Value(), undisturbed);
}

}  // namespace
