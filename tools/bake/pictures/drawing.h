#pragma once

#include <array>

#include "tools/bake/files.h"
#include "tools/bake/pictures/bitmap.h"

namespace Bake {

/// An SVG file drawn at its own width and height, with what its root element says about the sprite.
struct Drawing {
  Bitmap bitmap;
  std::array<double, 2> pivot{0.5, 0.5};  ///< `data-pivot`: shares of the size, from the bottom left.
  std::array<double, 4> border{};         ///< `data-border`: left, bottom, right and top, in pixels.
};

Drawing DrawSvg(const Path& file);

}  // namespace Bake
