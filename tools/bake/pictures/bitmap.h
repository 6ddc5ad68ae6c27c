#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Bake {

/// Straight (not premultiplied) alpha.
struct Pixel {
  uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// Rows run from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  /// Gives every transparent pixel the colour of the nearest visible one, so that filtering draws no dark fringe.
  void BleedColours();

  /// Copies `picture` to (x, y) and repeats its outermost pixels over a margin around it, so that filtering at its edge
  /// sees nothing of its neighbours.
  void Paste(const Bitmap& picture, int x, int y, int margin);

  std::string EncodePng() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Bake
