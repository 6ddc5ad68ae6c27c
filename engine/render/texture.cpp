#include "engine/render/texture.h"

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

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  std::string bytes = Resources::Read(path).value_or("");
  const std::optional<Pixmap> size = Pixmap::DecodeSize(bytes);
  if (!size) {
    ReportUnreadable(path);
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Create(*size, Filter::Mipmapped);
  texture->_encoded = std::move(bytes);
  texture->_path = path;
  return texture;
}

Pixmap Texture::Pixels() const {
  if (_encoded.empty()) return _image;
  if (std::optional<Pixmap> image = Pixmap::Decode(_encoded)) return std::move(*image);
  ReportUnreadable(_path);
  return Pixmap::Filled(Width(), Height(), kNothing);
}

void Texture::Write(int x, int y, const Pixmap& patch) { EditPixels().Paste(x, y, patch); }

void Texture::Grow(int width, int height) {
  Pixmap grown = Pixmap::Filled(std::max(width, Width()), std::max(height, Height()), kNothing);
  grown.Paste(0, 0, EditPixels());
  _image = std::move(grown);
}

Pixmap& Texture::EditPixels() {
  if (!_encoded.empty()) {
    _image = Pixels();
    _encoded = {};
  }
  ++_revision;
  return _image;
}
