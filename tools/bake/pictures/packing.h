#pragma once

#include <optional>
#include <span>
#include <vector>

namespace Bake {

/// Every OpenGL ES 3.0 device that the game is meant for takes a texture this large.
constexpr int kLargestAtlasPixels = 4096;

struct Size {
  int width = 0, height = 0;
};

struct Packing {
  struct Corner {
    int x = 0, y = 0;
  };
  Size size;
  std::vector<Corner> corners;  ///< Top left, in the order of the boxes.
};

/// Lays the boxes out without overlap on a small sheet; nothing when they do not fit the largest.
std::optional<Packing> Pack(std::span<const Size> boxes);

}  // namespace Bake
