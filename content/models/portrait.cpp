/*
 * Draws an object on the processor, as a small rasteriser without perspective. CornersInView turns
 * the opaque meshes into lit triangles as the eye sees them, FitInto scales them to the film, and
 * Expose keeps the nearest colour at each sample. Portrait then averages the samples into pixels
 * and inks around the silhouette. FitInto must run before Expose, and its margin matters beyond
 * looks: neither Expose nor Ink checks that it writes within its buffer.
 */
#include "content/models/portrait.h"

#include "content/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pixmap.h"
#include "engine/render/texture.h"

namespace Content {
namespace {

// A yaw of 180 would look straight at the front, so 146 stands 34 degrees to the side.
constexpr Vec3 kViewAngles{18.f, 146.f, 0.f};
constexpr int kSamplesPerSide = 2;
constexpr int kOutlinePixels = 5;

/// x runs right, y down and z away from the eye.
struct Corner {
  Vec3 place;
  Color color;
};

Color Lit(const Mesh::PackedVertex& vertex, Vec3 normalInView) {
  const Vec3 toLight = Normalized(Vec3(-0.25f, 0.75f, -0.55f));
  // Light runs from 0.86 on faces turned away to 1.12 on those that face it, so bright channels
  // can pass 1 and are clamped. A first finish byte of 255 gives the plain colour whatever the
  // normal.
  const float light = Lerp(0.86f + 0.26f * Clamp01(Dot(normalInView, toLight)), 1.f, vertex.finish[0] / 255.f);
  const auto channel = [&](std::size_t index) { return Clamp01(vertex.color[index] / 255.f * light); };
  return {channel(0), channel(1), channel(2)};
}

/// Three for each triangle.
std::vector<Corner> CornersInView(const GameObject& object) {
  // Undoing the object's own transform makes the picture independent of where it stands and how it
  // is turned.
  const Mat4 toView = glm::mat4_cast(glm::inverse(Euler(kViewAngles))) * glm::inverse(object.transform.LocalToWorld());
  std::vector<Corner> corners;
  for (const Ref<MeshRenderer> renderer : object.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh || (renderer->material && renderer->material->blend != Blend::Opaque)) continue;
    const Mat4 matrix = toView * renderer->transform.LocalToWorld();
    std::vector<Corner> shared;
    for (const Mesh::PackedVertex& vertex : renderer->mesh->Vertices()) {
      const Vec3 place = matrix * Vec4(vertex.position, 1.f);
      // A w of 0 keeps the translation out of the normal.
      const Vec3 normal = matrix * Vec4(vertex.normal[0], vertex.normal[1], vertex.normal[2], 0.f);
      shared.push_back({{place.x, -place.y, place.z}, Lit(vertex, Normalized(normal))});
    }
    const Mesh& mesh = *renderer->mesh;
    for (std::size_t corner = 0; corner < mesh.IndexCount(); ++corner) corners.push_back(shared[mesh.Index(corner)]);
  }
  return corners;
}

void FitInto(std::vector<Corner>& corners, Vec2 size, float margin) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const Corner& corner : corners) {
    low = glm::min(low, Vec2(corner.place));
    high = glm::max(high, Vec2(corner.place));
  }
  // The tighter axis sets one scale for both, which keeps the proportions. On a film of 200 by 100
  // with margin 14, a 2 by 2 shape has room for 86 and 36, so it is drawn 72 by 72. The size must
  // exceed twice the margin.
  const Vec2 room = (size - 2.f * margin) / (high - low);
  for (Corner& corner : corners) {
    const Vec2 fromMiddle = Vec2(corner.place) - (low + high) / 2.f;
    corner.place = Vec3(size / 2.f + fromMiddle * std::min(room.x, room.y), corner.place.z);
  }
}

/// Samples with a depth each, several to a pixel.
class Film {
 public:
  explicit Film(glm::ivec2 pixels) : _size(pixels * kSamplesPerSide), _samples(_size.x * _size.y) {}

  Vec2 Size() const { return _size; }

  void Expose(const Corner& a, const Corner& b, const Corner& c) {
    const Vec3 toB = b.place - a.place;
    const Vec3 toC = c.place - a.place;
    const float area = toB.x * toC.y - toB.y * toC.x;
    // Drops triangles that are edge-on or wound the other way on screen, and keeps the divisions
    // below from dividing by zero.
    if (area <= 0.f) return;
    const glm::ivec2 low = glm::ceil(glm::min(a.place, glm::min(b.place, c.place)));
    const glm::ivec2 high = glm::max(a.place, glm::max(b.place, c.place));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 offset{x - a.place.x, y - a.place.y};
        // The shares of `b` and `c` at this sample; `a` has the rest. A negative share, or a sum
        // above 1, means that the sample lies outside the triangle.
        const float ofB = (offset.x * toC.y - offset.y * toC.x) / area;
        const float ofC = (toB.x * offset.y - toB.y * offset.x) / area;
        if (ofB < 0.f || ofC < 0.f || ofB + ofC > 1.f) continue;
        const float depth = a.place.z + ofB * toB.z + ofC * toC.z;
        Sample& sample = _samples[y * _size.x + x];
        if (depth > sample.depth) continue;
        const auto mixed = [&](float Color::*channel) {
          return a.color.*channel * (1.f - ofB - ofC) + b.color.*channel * ofB + c.color.*channel * ofC;
        };
        sample = {depth, {mixed(&Color::r), mixed(&Color::g), mixed(&Color::b)}};
      }
    }
  }

  /// The pixel's colour where ink fills the gaps, with the share that is covered as its alpha.
  Color Pixel(int x, int y) const {
    // With four samples this is 0.25, which floats hold exactly, so Portrait can compare the
    // summed alpha with 0 and 1.
    constexpr float kShare = 1.f / (kSamplesPerSide * kSamplesPerSide);
    Color sum = Colors::kClear;
    for (int row = y * kSamplesPerSide; row < (y + 1) * kSamplesPerSide; ++row) {
      for (int column = x * kSamplesPerSide; column < (x + 1) * kSamplesPerSide; ++column) {
        const Color& color = _samples[row * _size.x + column].color;
        sum = {sum.r + color.r * kShare, sum.g + color.g * kShare, sum.b + color.b * kShare, sum.a + color.a * kShare};
      }
    }
    return sum;
  }

 private:
  struct Sample {
    float depth = std::numeric_limits<float>::max();
    Color color = Palette::kInk.WithAlpha(0.f);
  };

  // Stays ahead of `_samples`, whose length is computed from it during construction.
  glm::ivec2 _size;
  std::vector<Sample> _samples;
};

/// Makes a disc of the picture opaque; a soft rim, narrower where the middle pixel is less covered, keeps it smooth.
void Ink(Pixmap& picture, int middleX, int middleY, float coverage) {
  for (int y = -kOutlinePixels; y <= kOutlinePixels; ++y) {
    for (int x = -kOutlinePixels; x <= kOutlinePixels; ++x) {
      // At distance 5 a coverage of 0.25 gives an opacity of 0.25, and at distance 4 it is already
      // full.
      const float opacity = Clamp01(kOutlinePixels + coverage - Length(Vec2(x, y)));
      std::uint8_t& alpha = picture.pixels[((middleY + y) * picture.width + middleX + x) * Pixmap::kChannels + 3];
      // Raising alpha is enough, because untouched pixels already hold the ink colour. The maximum
      // lets discs overlap and leaves drawn pixels opaque.
      alpha = std::max(alpha, static_cast<std::uint8_t>(opacity * 255.f));
    }
  }
}

}  // namespace

Sprite Portrait(const GameObject& object, glm::ivec2 size) {
  Film film(size);
  std::vector<Corner> corners = CornersInView(object);
  // Seven pixels on each side: five for the ink's reach and two to spare, which also keeps the
  // neighbour tests below on the film.
  FitInto(corners, film.Size(), (kOutlinePixels + 2) * kSamplesPerSide);
  for (std::size_t first = 0; first < corners.size(); first += 3) {
    film.Expose(corners[first], corners[first + 1], corners[first + 2]);
  }

  Pixmap picture = Pixmap::Filled(size.x, size.y, Palette::kInk.WithAlpha(0.f));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Color color = film.Pixel(x, y);
      if (color.a == 0.f) continue;
      picture.Set(x, y, color.WithAlpha(1.f));
      const auto isBare = [&](int right, int down) { return film.Pixel(x + right, y + down).a == 0.f; };
      // A fully covered pixel needs ink too when the silhouette ends exactly at its border. Pixels
      // further in add none, so inner edges get no outline.
      if (color.a < 1.f || isBare(1, 0) || isBare(-1, 0) || isBare(0, 1) || isBare(0, -1)) Ink(picture, x, y, color.a);
    }
  }
  return Sprite::Of(Texture::Create(std::move(picture), Texture::Filter::Mipmapped));
}

}  // namespace Content
