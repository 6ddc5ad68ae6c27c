#pragma once

#include "engine/math/color.h"

/// A scene's ambient light and fog. Each scene starts with these defaults.
///
/// A white ambient light gives about three quarters of full brightness and a white sun a third, so that under the
/// defaults a surface that faces up shows very nearly its own colour.
struct Atmosphere {
  /// The active scene's. Do not keep the reference.
  static Atmosphere& Current();

  /// The light from above. The light from below is a dimmer, warmer share of it.
  Color ambientColor = Color::Hex(0xDCE8FF);

  bool fog = false;
  /// Also the colour of the sky at the horizon, with or without fog.
  Color fogColor = Color::Hex(0xD4F0FF);
  /// Distances in front of the camera. Things melt into the sky between the two, and beyond the end are not drawn.
  float fogStart = 100.f;
  float fogEnd = 182.f;
};
