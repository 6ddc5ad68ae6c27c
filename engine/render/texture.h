#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/render/pixmap.h"

/// A picture to draw with. It reaches the graphics device only when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Filter {
    Smooth,
    /// Stays smooth when it is drawn at a fraction of its size.
    Mipmapped,
  };

  static std::shared_ptr<Texture> Create(Pixmap image, Filter filter = Filter::Smooth);
  /// A mipmapped PNG or JPEG of the assets, decoded only when its pixels are needed. Null, with a logged error, when
  /// it is missing or not a picture.
  static std::shared_ptr<Texture> Load(std::string_view path);

  int Width() const { return _image.width; }
  int Height() const { return _image.height; }
  Vec2 Size() const { return {Width(), Height()}; }
  Filter GetFilter() const { return _filter; }
  Pixmap Pixels() const;

  /// Copies `patch`, which must fit, with its top left corner at (x, y) from the top left.
  void Write(int x, int y, const Pixmap& patch);
  /// Adds transparent white on the right and at the bottom. Texel coordinates keep their meaning.
  void Grow(int width, int height);
  /// Changes with the pixels.
  std::uint32_t Revision() const { return _revision; }

 private:
  Texture() = default;

  Pixmap& EditPixels();

  /// Has a size but no pixels for as long as `_encoded` stands in for them.
  Pixmap _image;
  std::string _encoded;
  std::string _path;
  Filter _filter = Filter::Smooth;
  std::uint32_t _revision = 0;
};
