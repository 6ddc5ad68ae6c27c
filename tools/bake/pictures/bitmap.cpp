/*
 * Readies pixels for an atlas: colour spreads into the transparent parts of a drawing, the drawing
 * is pasted with a margin, and the finished sheet becomes a PNG in memory.
 */
#include "tools/bake/pictures/bitmap.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace Bake {

// Spreads breadth-first from all visible pixels at once, so a transparent pixel is reached first
// from the one fewest steps away. Alpha stays 0; with nothing visible, nothing changes.
void Bitmap::BleedColours() {
  std::vector<bool> coloured(pixels.size());
  std::vector<int> front;
  front.reserve(pixels.size());
  for (int index = 0; index < width * height; ++index) {
    if (pixels[index].alpha == 0) continue;
    coloured[index] = true;
    front.push_back(index);
  }
  for (size_t next = 0; next < front.size(); ++next) {
    const int from = front[next];
    const auto spread = [&](int to) {
      if (coloured[to]) return;
      coloured[to] = true;
      pixels[to] = {pixels[from].red, pixels[from].green, pixels[from].blue, 0};
      front.push_back(to);
    };
    // Without these checks a step left from column 0 would land in the row above.
    if (from % width > 0) spread(from - 1);
    if (from % width < width - 1) spread(from + 1);
    if (from / width > 0) spread(from - width);
    if (from / width < height - 1) spread(from + width);
  }
}

void Bitmap::Paste(const Bitmap& picture, int x, int y, int margin) {
  for (int row = -margin; row < picture.height + margin; ++row) {
    for (int column = -margin; column < picture.width + margin; ++column) {
      // Column -3 reads column 0, so the margin's corners repeat the corner pixel. At checks no
      // bounds: the margin must fit inside the sheet.
      At(x + column, y + row) =
          picture.At(std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1));
    }
  }
}

std::string Bitmap::EncodePng() const {
  std::string png;
  const auto append = [](void* target, void* bytes, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, sizeof(Pixel), pixels.data(), 0)) {
    throw std::runtime_error("a picture cannot be encoded");
  }
  return png;
}

}  // namespace Bake
