/*
 * Joins triangle lists under a transform and turns them into compact meshes for drawing. Append
 * works on the editable data and checks no indices; Create rejects bad ones before it packs
 * anything, so the narrowing to short indices and the packed vertices can rely on them.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "engine/render/bytes.h"

namespace {

// Scaling by 127 maps -1 to -127 and 1 to 127, so -128 never occurs.
std::int8_t ToSignedByte(float value) { return static_cast<std::int8_t>(RoundToInt(Clamp(value, -1.f, 1.f) * 127.f)); }

Mesh::PackedVertex Pack(const Vertex& vertex) {
  const Vec3 normal = SquaredLength(vertex.normal) > 1e-8f ? glm::normalize(vertex.normal) : kUp;
  return {vertex.position,
          {ToSignedByte(normal.x), ToSignedByte(normal.y), ToSignedByte(normal.z), 0},
          ToBytes(vertex.color),
          {ToByte(vertex.glow), ToByte(vertex.nightGlow), ToByte(vertex.gloss), 0}};
}

}  // namespace

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The cofactor matrix is the inverse transpose times the determinant, so under a mirroring
  // matrix normals would point the wrong way without the factor of -1.
  const bool mirrors = glm::determinant(linear) < 0.f;
  // The cofactors turn normals as the inverse transpose does, and exist for a flattening scale too.
  const glm::mat3 normalMatrix =
      glm::mat3(Cross(linear[1], linear[2]), Cross(linear[2], linear[0]), Cross(linear[0], linear[1])) *
      (mirrors ? -1.f : 1.f);

  // By index and up to the old sizes, since `other` may be this very mesh.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t index = 0, count = other.vertices.size(); index < count; ++index) {
    Vertex vertex = other.vertices[index];
    vertex.position = matrix * Vec4(vertex.position, 1.f);
    const Vec3 normal = normalMatrix * vertex.normal;
    // A flattening matrix can reduce a normal to zero, which has no direction; the old one is then
    // kept.
    if (SquaredLength(normal) > 0.f) vertex.normal = glm::normalize(normal);
    vertices.push_back(vertex);
  }
  for (std::size_t index = 0, count = other.indices.size(); index + 2 < count; index += 3) {
    // Mirroring reverses the winding, so two corners swap: 0, 1, 2 appended after 4 vertices
    // becomes 4, 6, 5.
    AddTriangle(first + other.indices[index], first + other.indices[index + (mirrors ? 2 : 1)],
                first + other.indices[index + (mirrors ? 1 : 2)]);
  }
}

MeshPtr Mesh::Create(const MeshData& data) {
  const auto isStray = [&data](std::uint32_t index) { return index >= data.vertices.size(); };
  if (data.indices.size() % 3 != 0 || std::ranges::any_of(data.indices, isStray)) {
    throw std::invalid_argument("A mesh's indices must be whole triangles of its vertices");
  }

  const std::shared_ptr<Mesh> mesh(new Mesh);
  // 65536 vertices still fit, as their highest index is 65535.
  if (data.vertices.size() <= std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1) {
    mesh->_shortIndices.assign(data.indices.begin(), data.indices.end());
  } else {
    mesh->_longIndices = data.indices;
  }
  mesh->_vertices.reserve(data.vertices.size());
  // Starting at the first vertex keeps the origin out of the bounds of a mesh that does not reach
  // it.
  if (!data.vertices.empty()) mesh->_bounds = {data.vertices[0].position, data.vertices[0].position};
  for (const Vertex& vertex : data.vertices) {
    mesh->_vertices.push_back(Pack(vertex));
    mesh->_bounds.Include(vertex.position);
  }
  if (std::ranges::any_of(data.vertices, [](const Vertex& vertex) { return vertex.uv != Vec2(0.f); })) {
    std::ranges::transform(data.vertices, std::back_inserter(mesh->_uvs), &Vertex::uv);
  }
  return mesh;
}
