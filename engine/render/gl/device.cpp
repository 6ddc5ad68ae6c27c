#include "engine/render/gl/device.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace Gl {
namespace {

/// In smaller levels than this, an atlas's neighbours would run into each other.
constexpr GLint kLastMipmapLevel = 3;

/// Steps of a screen's height in which a picture's kept detail follows it, so that a window that is dragged larger is
/// not given its pictures anew at every pixel.
constexpr int kDetailSteps = 12;

/// A software rasteriser shades vertices on our thread and fills no pixel until it is flushed. Flushing it after so
/// many triangles lets its other threads work meanwhile. On a real device that would only cost.
constexpr int kTrianglesPerFlush = 14'000;

bool IsSoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

/// One channel, read as the alpha of white.
void UploadCoverage(const Texture& texture) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  // Rows of single bytes need not start at a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.Coverage().data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// The largest share of its size at which the picture can be drawn on this screen. A texture's coordinates are
/// fractions of its size, so a smaller copy on the device is drawn just the same.
float DetailOf(const Texture& texture) {
  if (!texture.IsAsset()) return 1.f;
  const int steps = (Screen::Height() * kDetailSteps + Texture::kAssetScreenHeight - 1) / Texture::kAssetScreenHeight;
  return static_cast<float>(std::clamp(steps, 1, kDetailSteps)) / kDetailSteps;
}

void UploadPixels(const Texture& texture, float detail) {
  const bool mipmapped = texture.GetFilter() == Texture::Filter::Mipmapped;
  // Each halving of the detail halves the gaps between an atlas's pictures too.
  GLint lastLevel = kLastMipmapLevel;
  for (float share = detail; share < 1.f && lastLevel > 0; share *= 2.f) --lastLevel;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped ? lastLevel : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (texture.GetKind() == Texture::Kind::Coverage) {
    UploadCoverage(texture);
  } else {
    Pixmap image = texture.Pixels();
    if (detail < 1.f) {
      image = image.Resized(static_cast<int>(std::lround(static_cast<float>(image.width) * detail)),
                            static_cast<int>(std::lround(static_cast<float>(image.height) * detail)));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
  }
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Device::Device() : _isSoftware(IsSoftwareRasteriser()) {}

void Device::BeginFrame() {
  _trianglesAtFlush = 0;
  _statistics = {};
  _textures.DropUnused();
}

void Device::Bind(const Texture& texture, GLint wrap) {
  TextureCopy& copy = _textures.Of(texture);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // A screen that has grown shows more of a picture's detail; one that has shrunk is left the detail it has.
  const float detail = DetailOf(texture);
  if (std::exchange(copy.revision, texture.Revision()) != texture.Revision() || detail > copy.detail) {
    copy.detail = detail;
    UploadPixels(texture, detail);
  }
  if (std::exchange(copy.wrap, wrap) != wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
}

void Device::SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  // The window's own alpha stays 1, or a desktop would show through it.
  glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void Device::CountCall(int triangles) {
  ++_statistics.drawCalls;
  _statistics.triangles += triangles;
  if (_isSoftware && _statistics.triangles - _trianglesAtFlush >= kTrianglesPerFlush) {
    _trianglesAtFlush = _statistics.triangles;
    glFlush();
  }
}

}  // namespace Gl
