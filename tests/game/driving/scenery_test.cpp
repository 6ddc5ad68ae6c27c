/*
 * Runs the moving parts of the scenery in game time and samples them at chosen moments. The
 * daytime tests place named presets at fractions of a day and read the light's colour, the
 * camera's colour and whether the windows are lit. The other tests check the staggered start of a
 * bar of lamps and two endless motions on one object. Since everything is read after simulated
 * seconds or frames, the expected values follow from the durations in each setup.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/driving/car/top_lights.h"
#include "game/driving/scenery/daytime_controller.h"
#include "game/driving/scenery/endless_pulsator.h"
#include "game/driving/scenery/floating_object.h"
#include "tests/support/frames.h"

namespace {

TEST(Daytime, BlendsAcrossMidnightAndLightsTheWindowsAsNightDrawsNear) {
  const auto preset = [](std::string name, double time, float brightness) {
    return PomboDaytimePreset{{name, time}, Colors::kWhite.Shaded(brightness)};
  };
  GameObject& windows = GameObject::Create("Windows");
  Light& sun = GameObject::Create("Sun").Add<Light>();
  // A day lasts 24 * 2 = 48 seconds, so the presets fall at 12, 24 and 36 seconds. Midnight lies
  // halfway between the night preset and the next day's first one, hence a brightness of 0.5 at
  // the start.
  sun.gameObject.Add<DaytimeController>(DaytimeController::Setup{
      .realSecondsInHour = 2.f,
      .startHour = 0,
      .directionalLight = sun,
      .mainCamera = GameObject::Create("Camera").Add<Camera>(),
      .windowsLights = windows,
      .presets = {preset("DayPreset", 0.25, 1.f), preset("Noon", 0.5, 1.f), preset("NightPreset", 0.75, 0.f)}});

  // The waits add up: the samples are at about 0, 18, 30 and 42 seconds. At 30 the light is
  // halfway from noon to night and the windows are lit; at 42 it is a quarter of the way from
  // night to day and they are dark again.
  for (const auto& [seconds, brightness, areWindowsLit] :
       {std::tuple{0.05f, 0.5f, false}, {18.f, 1.f, false}, {12.f, 0.5f, true}, {12.f, 0.25f, false}}) {
    RunSeconds(seconds);
    EXPECT_NEAR(sun.color.r, brightness, 0.1f) << Time::Now();
    EXPECT_EQ(windows.ActiveSelf(), areWindowsLit) << Time::Now();
  }
}

TEST(Daytime, StartsBetweenThePresetsThatTheStartHourLiesBetween) {
  const auto preset = [](std::string name, double time) {
    // Each preset is as bright as its time of day, so a reading shows which preset or blend it
    // came from.
    const Color shade = Colors::kWhite.Shaded(static_cast<float>(time));
    return PomboDaytimePreset{{name, time}, shade, shade};
  };
  // The sky is the last preset passed; the light stands where the hour lies between that one and the next.
  for (const auto& [startHour, sky, light, areWindowsLit] :
       {std::tuple{12, 0.5f, 0.5f, true}, {23, 0.9f, 0.7917f, false}, {2, 0.9f, 0.5595f, false}}) {
    // Hour 23 is 0.9583 of a day, and the stretch from 0.9 round to 0.25 is 0.35 long. That is a
    // sixth of the way, so the light is 0.9 - 0.65 / 6 = 0.7917. Hour 12 falls exactly on "Noon",
    // which already counts as passed.
    GameObject& windows = GameObject::Create("Windows");
    Light& sun = GameObject::Create("Sun").Add<Light>();
    sun.gameObject.Add<DaytimeController>(DaytimeController::Setup{
        .startHour = startHour,
        .directionalLight = sun,
        .mainCamera = GameObject::Create("Camera").Add<Camera>(),
        .windowsLights = windows,
        .presets = {preset("DayPreset", 0.25), preset("Noon", 0.5), preset("NightPreset", 0.9)}});
    RunFrames(1);
    EXPECT_NEAR(DaytimeController::GetCurrentCameraColor().r, sky, 0.001f) << startHour;
    EXPECT_NEAR(sun.color.r, light, 0.002f) << startHour;
    EXPECT_EQ(windows.ActiveSelf(), areWindowsLit) << startHour;
  }
}

TEST(TopLights, StartOneAfterAnotherAndGoOutAtOnce) {
  const auto lamp = [] { return Ref(GameObject::Create("Lamp").Add<ParticleSystem>(ParticleSystem::Setup{})); };
  const Ref<ParticleSystem> red = lamp();
  const Ref<ParticleSystem> blue = lamp();
  auto& bar = GameObject::Create("Bar").Add<TopLights>(TopLights::Setup{.particles = {{{red}}, {{blue}}}});
  EXPECT_FALSE(red->IsPlaying());

  bar.Toggle(true);
  RunSeconds(0.1f);
  EXPECT_TRUE(red->IsPlaying() && !blue->IsPlaying());
  bar.Toggle();
  // Blue comes on within 0.3 seconds of a start, so after a whole second its pending start must
  // have been dropped, not just delayed.
  RunSeconds(1.f);
  EXPECT_FALSE(red->IsPlaying() || blue->IsPlaying());

  bar.Toggle(true);
  RunSeconds(0.3f);
  EXPECT_TRUE(blue->IsPlaying());
}

TEST(IdleMotion, GoesThereAndBackForEver) {
  GameObject& toy = GameObject::Create("Toy");
  toy.Add<EndlessPulsator>(EndlessPulsator::Setup{.expectedScale = Vec3(2.f)});
  toy.Add<FloatingObject>(FloatingObject::Setup{.localEndPoint = kUp});
  // The samples fall just short of each full second, near the turning points: the height is 1 on
  // odd samples and 0 on even ones, the scale 1 on odd and 2 on even.
  RunSeconds(0.95f);
  for (int second = 1; second <= 4; ++second) {
    EXPECT_NEAR(toy.transform.Position().y, second % 2, 0.05f);
    EXPECT_EQ(toy.transform.LocalScale().x, 2 - second % 2);
    RunSeconds(1.f);
  }
}

}  // namespace
