#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

struct Vertex {
  Vec3 position;
  /// Of unit length.
  Vec3 normal = kUp;
  /// The alpha counts only with a material that blends.
  Color color = Colors::kWhite;
  /// 1 shows the colour at full strength whatever the light: lamps, signs, flames.
  float glow = 0.f;
  /// 1 turns to the colour of the `NightLights` while those are on: windows, street lamps.
  float nightGlow = 0.f;
  /// 0 is matt; 1 has the sheen of a new toy. It shows best where normals are smooth.
  float gloss = 0.f;
  /// For a material with a texture: (0, 0) is the picture's bottom left, (1, 1) its top right.
  Vec2 uv;
};

/// Triangles to build a `Mesh` from. A triangle a, b, c is seen from the side where it runs clockwise, which is the
/// side that `Cross(b - a, c - a)` points to.
///
/// Light and the world bend are worked out per vertex: share vertices where you can, and split ground that bends
/// into pieces of at most a dozen units.
struct MeshData {
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  /// Adds a transformed copy. Normals and winding stay right under uneven and mirroring scales.
  void Append(const MeshData& other, const Mat4& matrix = Mat4(1.f));

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Geometry that is ready to draw and never changes. Renderers that share one are drawn together.
///
/// It is kept compact, since the graphics device holds a copy of it too: texture coordinates only where some vertex
/// has them, and indices of two bytes wherever the vertices allow.
class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  struct PackedVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> color;
    /// Glow, night glow, gloss.
    std::array<std::uint8_t, 4> finish;
  };

  /// Throws `std::invalid_argument` when the indices are not whole triangles of existing vertices.
  static std::shared_ptr<const Mesh> Create(const MeshData& data);

  const Bounds& LocalBounds() const { return _bounds; }
  int TriangleCount() const { return static_cast<int>(IndexCount() / 3); }
  const std::vector<PackedVertex>& Vertices() const { return _vertices; }
  /// One for each vertex, or none when they would all be (0, 0).
  const std::vector<Vec2>& TextureCoordinates() const { return _uvs; }
  std::size_t IndexCount() const { return _shortIndices.size() + _longIndices.size(); }
  /// The vertex at a corner of a triangle: three to each, in order.
  std::uint32_t Index(std::size_t corner) const {
    return _longIndices.empty() ? _shortIndices[corner] : _longIndices[corner];
  }
  /// Either these or the long ones hold the indices; the others are empty.
  const std::vector<std::uint16_t>& ShortIndices() const { return _shortIndices; }
  const std::vector<std::uint32_t>& LongIndices() const { return _longIndices; }

 private:
  Mesh() = default;

  std::vector<PackedVertex> _vertices;
  std::vector<Vec2> _uvs;
  std::vector<std::uint16_t> _shortIndices;
  std::vector<std::uint32_t> _longIndices;
  Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;
