#pragma once

#include "engine/render/sprite.h"

/// The game's one typeface, loaded on first use. Lengths are in ems. If its file is missing, an error is logged, text
/// still takes up room, and nothing is drawn.
namespace Font {

inline constexpr float kLineHeight = 1.2f;

struct Glyph {
  /// Empty for a blank.
  Sprite sprite;
  /// From the pen's place on the baseline.
  Rect rect;
};

float Advance(char32_t character);
float CapitalHeight();

/// The character fattened all round by `swell`, and sharp at `pixelSize` screen pixels to the em.
const Glyph& Render(char32_t character, float swell, float pixelSize);

}  // namespace Font
