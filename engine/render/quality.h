#pragma once

#include <string_view>

/// How much the picture may cost. It never changes what happens in the game.
namespace Quality {

inline constexpr int kLow = 0;
inline constexpr int kMiddle = 1;
/// Anti-aliased on a graphics device.
inline constexpr int kHigh = 2;
inline constexpr int kLevelCount = 3;

/// `kMiddle` at first.
int Level();
/// A level that does not exist means the nearest one, here and in `Name`.
void SetLevel(int level);
std::string_view Name(int level);

/// What a level means.
struct Settings {
  std::string_view name;
  /// Multiplies the fog's distances, and with them how far the world is drawn.
  float fogReach;
  /// Multiplies each renderer's draw distance.
  float detailReach;
  /// Samples per pixel, where a graphics device shades them; a software rasteriser draws one.
  int samples;
};

const Settings& Current();

}  // namespace Quality
