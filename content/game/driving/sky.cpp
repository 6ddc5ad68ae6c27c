/*
 * Sets up the air, the sun and the bend of the world for the driving scene. Fog goes into the
 * shared current atmosphere. The sun object carries both the light and the daytime controller,
 * which is given that light, the camera, the window lights and six presets, each pairing a point
 * of the day with one of four moods. The bend object carries the curve, pivoted on the player's
 * car, and its controller.
 */
#include "content/game/builders.h"
#include "content/game/driving/view.h"
#include "content/palette.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/world_bend.h"
#include "game/driving/scenery/daytime_controller.h"
#include "game/driving/scenery/world_bend_controller.h"

namespace Content {

namespace {

/// A day lasts eight minutes.
constexpr float kSecondsInHour = 20.f;
constexpr int kStartHour = 9;

struct Mood {
  Color sun;
  Color sky;
  Color ambient;
  Color horizon;
};

// It serves both 5.5 and 20 hours, so those two presets share their colours; the 14.5 hours
// between them last 290 seconds.
constexpr Mood kDay{Light::kDaylight, Color::Hex(0x5FC2FF), Color::Hex(0xDCE8FF), Color::Hex(0xD4F0FF)};
constexpr Mood kDusk{Color::Hex(0xFFC48C), Color::Hex(0x8C8FE6), Color::Hex(0xD6BFEA), Color::Hex(0xFFC9A8)};
constexpr Mood kNight{Color::Hex(0xA6ACE0), Palette::kNightSky, Color::Hex(0x8C9BEB), Color::Hex(0x5563B5)};
constexpr Mood kDawn{Color::Hex(0xFFD6B8), Color::Hex(0x8FB4F5), Color::Hex(0xD2CCF5), Color::Hex(0xFFDCD6)};

PomboDaytimePreset At(double hour, std::string name, const Mood& mood) {
  // A preset's time is a share of the day: 22 hours give about 0.917.
  return {{std::move(name), hour / 24.}, mood.sun, mood.sky, mood.ambient, mood.horizon};
}

}  // namespace

void BuildSky(GameCast& cast) {
  Atmosphere::Current() = {.fog = true, .fogStart = View::kFogStart, .fogEnd = View::kFogEnd};
  Light& sun = GameObject::Create("Sun").Add<Light>();
  sun.transform.SetEulerAngles(Light::kDefaultAngles);

  // The night is kept short.
  sun.gameObject.Add<DaytimeController>(DaytimeController::Setup{
      .realSecondsInHour = kSecondsInHour,
      .startHour = kStartHour,
      .persentOfStateDeltaTimeWithLerp = 0.95f,
      .directionalLight = sun,
      .mainCamera = cast.camera,
      .windowsLights = cast.city.windowsLights,
      .presets = {At(0., "NightPreset", kNight), At(2.5, "LateNightPreset", kNight), At(4., "DawnPreset", kDawn),
                  At(5.5, "DayPreset", kDay), At(20., "AfternoonPreset", kDay), At(22., "DuskPreset", kDusk)}});

  GameObject& bend = GameObject::Create("WorldBend");
  WorldBend& curve = bend.Add<WorldBend>();
  curve.pivot = cast.carObject.transform;
  // It comes back while the burning house is still in view, as the hose is put away.
  curve.returnSeconds = 1.f;
  // Fulfils the handle that other builders may already hold.
  bend.AddAs(cast.worldBend);
}

}  // namespace Content
