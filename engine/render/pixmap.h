#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// A picture in memory: red, green, blue and straight alpha, a byte each, row by row from the top left.
struct Pixmap {
  static constexpr int kChannels = 4;

  static Pixmap Filled(int width, int height, Color color);
  /// From the bytes of a PNG or JPEG file; none when they are neither, or damaged.
  static std::optional<Pixmap> Decode(std::string_view bytes);
  /// Reads only the file's head, and gives an image with a size but no pixels.
  static std::optional<Pixmap> DecodeSize(std::string_view bytes);

  std::string EncodePng() const;
  /// The alpha is dropped.
  std::string EncodeJpeg(int quality = 75) const;

  /// Smoothly scaled to the given size, each channel on its own, so that the colour that a transparent border holds
  /// stays. The size is at least 1 by 1; an image without pixels gets only the size.
  Pixmap Resized(int newWidth, int newHeight) const;

  /// `y` counts from the top. These throw `std::out_of_range` outside the picture.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  void Paste(int x, int y, const Pixmap& patch);

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};
