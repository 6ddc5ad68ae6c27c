#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

  /// What its texels hold.
  enum class Kind {
    Colour,
    /// Only how much of each texel a white picture covers, in a quarter of the memory: for glyphs.
    Coverage,
  };

  static std::shared_ptr<Texture> Create(Pixmap image, Filter filter = Filter::Smooth);
  /// Transparent white of `Kind::Coverage`.
  static std::shared_ptr<Texture> CreateCoverage(int width, int height);
  /// A mipmapped PNG or JPEG of the assets, read and decoded again whenever its pixels are needed, which the graphics
  /// device does once. Null, with a logged error, when it is missing or not a picture.
  static std::shared_ptr<Texture> Load(std::string_view path);

  /// The assets' pictures are made for a screen this many pixels high. On a lower one everything is drawn smaller, and
  /// the graphics device keeps them at that share of their size.
  static constexpr int kAssetScreenHeight = 1080;

  int Width() const { return _image.width; }
  int Height() const { return _image.height; }
  Vec2 Size() const { return {Width(), Height()}; }
  Filter GetFilter() const { return _filter; }
  Kind GetKind() const { return _kind; }
  /// Whether it is a picture of the assets, made for `kAssetScreenHeight`.
  bool IsAsset() const { return !_path.empty(); }
  Pixmap Pixels() const;
  /// Of a `Kind::Coverage` texture, a byte per texel, row by row from the top left.
  const std::vector<std::uint8_t>& Coverage() const { return _coverage; }

  /// Copies `patch`, which must fit, with its top left corner at (x, y) from the top left. A texture of
  /// `Kind::Coverage` takes only its alpha.
  void Write(int x, int y, const Pixmap& patch);
  /// Adds transparent white on the right and at the bottom. Texel coordinates keep their meaning.
  void Grow(int width, int height);
  /// Changes with the pixels.
  std::uint32_t Revision() const { return _revision; }

 private:
  Texture() = default;

  Pixmap& EditPixels();

  /// Has a size but no pixels for as long as the file at `_path` stands in for them, and for good with
  /// `Kind::Coverage`.
  Pixmap _image;
  std::vector<std::uint8_t> _coverage;
  std::string _path;
  Filter _filter = Filter::Smooth;
  Kind _kind = Kind::Colour;
  std::uint32_t _revision = 0;
};
