#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

/// The sun, shining along its object's +z. The one enabled last counts; a scene without one has a default sun.
class Light final : public Component {
 public:
  static constexpr Color kDaylight = Color::Hex(0xFFEDC8);
  /// As Euler angles: high in the south-west.
  static constexpr Vec3 kDefaultAngles{52.f, 35.f, 0.f};

  static Ref<Light> Sun();

  Color color = kDaylight;
  float intensity = 1.f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// While one is enabled, vertices with `nightGlow` shine in its colour. They come on gradually.
class NightLights final : public Component {
 public:
  /// Their colour, with how far they are on as its alpha.
  static Color Current();

  Color color = Color::Hex(0xFFE08A);
  float fadeInSeconds = 1.5f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _enabledAt = 0.f;
};
