/*
 * Holds a picture in one of three forms: colour pixels in memory, the size and path of an asset,
 * or one coverage byte per texel. In each of them `_image` gives the size. Pixels() turns
 * whichever form it is into a full image, and the first edit of an asset brings its pixels into
 * memory and drops the path. Write() and Grow() raise the revision when they change the pixels.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/scene/resources.h"
#include "platform/log.h"

namespace {

constexpr Color kNothing = Colors::kWhite.WithAlpha(0.f);

void ReportUnreadable(std::string_view path) { Log::Error("The picture {} is missing or damaged", path); }

}  // namespace

std::shared_ptr<Texture> Texture::Create(Pixmap image, Filter filter) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->_image = std::move(image);
  texture->_filter = filter;
  return texture;
}

std::shared_ptr<Texture> Texture::CreateCoverage(int width, int height) {
  std::shared_ptr<Texture> texture = Create({.width = width, .height = height});
  texture->_kind = Kind::Coverage;
  texture->_coverage.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  const std::optional<Pixmap> size = Pixmap::DecodeSize(Resources::Read(path).value_or(""));
  if (!size) {
    ReportUnreadable(path);
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Create(*size, Filter::Mipmapped);
  texture->_path = path;
  return texture;
}

Pixmap Texture::Pixels() const {
  if (_kind == Kind::Coverage) {
    Pixmap image = Pixmap::Filled(Width(), Height(), Colors::kWhite);
    for (std::size_t texel = 0; texel < _coverage.size(); ++texel)
      image.pixels[texel * Pixmap::kChannels + 3] = _coverage[texel];
    return image;
  }
  if (_path.empty()) return _image;
  if (std::optional<Pixmap> image = Pixmap::Decode(Resources::Read(_path).value_or(""))) return std::move(*image);
  ReportUnreadable(_path);
  return Pixmap::Filled(Width(), Height(), kNothing);
}

void Texture::Write(int x, int y, const Pixmap& patch) {
  if (_kind == Kind::Colour) return EditPixels().Paste(x, y, patch);
  // A patch with a size but no pixels would be read past its end below.
  if (patch.pixels.empty()) return;
  // Without this check a patch that is too wide would spill into the start of the next row.
  if (x < 0 || y < 0 || x + patch.width > Width() || y + patch.height > Height())
    throw std::out_of_range("A patch outside the texture");
  for (int row = 0; row < patch.height; ++row) {
    for (int column = 0; column < patch.width; ++column) {
      const auto texel = static_cast<std::size_t>((y + row) * Width() + x + column);
      _coverage[texel] = patch.pixels[static_cast<std::size_t>(row * patch.width + column) * Pixmap::kChannels + 3];
    }
  }
  ++_revision;
}

void Texture::Grow(int width, int height) {
  if (_kind == Kind::Coverage) {
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(std::max(width, Width())) * std::max(height, Height()));
    // Rows move one by one because their length changes: from 2 to 4 texels wide, row 1 goes from
    // byte 2 to byte 4.
    for (int row = 0; row < Height(); ++row) {
      std::copy_n(_coverage.begin() + row * Width(), Width(), grown.begin() + row * std::max(width, Width()));
    }
    _coverage = std::move(grown);
    // The size changes last, since the copying above still reads the old one.
    _image = {.width = std::max(width, Width()), .height = std::max(height, Height())};
    ++_revision;
    return;
  }
  Pixmap grown = Pixmap::Filled(std::max(width, Width()), std::max(height, Height()), kNothing);
  // EditPixels() also loads an asset, clears its path and counts the revision, so `_image` can
  // simply be replaced afterwards.
  grown.Paste(0, 0, EditPixels());
  _image = std::move(grown);
}

Pixmap& Texture::EditPixels() {
  if (!_path.empty()) {
    // Pixels() needs the path, so it is cleared only afterwards. If the file cannot be decoded,
    // editing goes on over transparent white of the same size.
    _image = Pixels();
    _path = {};
  }
  ++_revision;
  return _image;
}
