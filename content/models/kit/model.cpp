/*
 * Holds a model as one surface per finish, shared between copies, plus a pose. Moving, turning and
 * scaling touch only the pose, so they are cheap. Anything that changes vertices first asks for
 * geometry of its own, which copies the shared surfaces with the pose worked in. Methods that
 * return a `Model` leave the original as it was; adding a part changes the model in place.
 */
#include "content/models/kit/model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace Content {
namespace {

/// Enough to keep a decal clear of its wall in the depth buffer.
constexpr float kDecalLift = 0.02f;
// Multiplied into a colour, this takes out the red and keeps a tenth of the green and 0.42 of the
// blue, so shaded feet turn bluish and not grey.
constexpr Color kFootShade{0.f, 0.1f, 0.42f};
const Mat4 kUnposed{1.f};

/// Turns normals as `matrix` turns surfaces, without dividing by a determinant that may be zero.
glm::mat3 NormalMatrix(const glm::mat3& matrix) {
  // The cofactors are the inverse transpose times the determinant. Its size goes in `Unit`, but
  // its sign must be undone here: mirroring y gives the cofactors (-1, 1, -1), and the sign turns
  // them into (1, -1, 1).
  const glm::mat3 cofactors{Cross(matrix[1], matrix[2]), Cross(matrix[2], matrix[0]), Cross(matrix[0], matrix[1])};
  return cofactors * Sign(glm::determinant(matrix));
}

// The lower bound keeps a zero vector zero instead of dividing by zero.
Vec3 Unit(Vec3 normal) { return normal * (1.f / std::sqrt(std::max(SquaredLength(normal), 1e-30f))); }

void Append(Surface& whole, const Surface& part, const Mat4& pose) {
  if (part.indices.empty()) return;
  const std::size_t firstVertex = whole.vertices.size();
  const std::size_t firstIndex = whole.indices.size();
  whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
  whole.indices.insert(whole.indices.end(), part.indices.begin(), part.indices.end());
  // A part counts its vertices from 0, so its indices move up by the number that were there
  // before.
  for (std::uint32_t& index : std::span(whole.indices).subspan(firstIndex)) index += firstVertex;
  if (pose == kUnposed) return;

  const glm::mat3 linear(pose);
  const Vec3 offset = pose[3];
  const auto added = std::span(whole.vertices).subspan(firstVertex);
  // A mere shift leaves normals and winding alone, so the costlier work below is skipped.
  if (linear == glm::mat3(1.f)) {
    for (Vertex& vertex : added) vertex.position += offset;
    return;
  }
  const glm::mat3 normalMatrix = NormalMatrix(linear);
  for (Vertex& vertex : added) {
    vertex.position = linear * vertex.position + offset;
    vertex.normal = Unit(normalMatrix * vertex.normal);
  }
  // Mirroring reverses the order in which corners go round, which would turn faces inside out.
  // Swapping two corners of each added triangle puts it right.
  if (glm::determinant(linear) >= 0.f) return;
  for (std::size_t i = firstIndex; i < whole.indices.size(); i += 3) std::swap(whole.indices[i], whole.indices[i + 1]);
}

Vec3 FaceNormal(const Surface& surface, std::size_t firstIndex) {
  const auto corner = [&](std::size_t n) { return surface.vertices[surface.indices[firstIndex + n]].position; };
  return Unit(Cross(corner(1) - corner(0), corner(2) - corner(0)));
}

}  // namespace

std::uint32_t Surface::AddVertex(Vec3 position, Vec3 normal, Color color) {
  vertices.push_back({position, normal, color});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 area = Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
  // Skips slivers, so builders may pass collapsed quads. Legs of 0.001 at a right angle give 1e-12
  // and stay, legs of 0.0005 give about 6e-14 and go. The vertices remain in either case.
  if (SquaredLength(area) < 1e-13f) return;
  // The vertex normals decide which side is the front, so callers may list the corners either way
  // round.
  if (Dot(area, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0.f) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Surface::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Surface::AddFace(std::initializer_list<Vec3> corners, Vec3 toward, Color color) {
  const Vec3* corner = corners.begin();
  Vec3 area;
  // Summed over the whole fan, so that a face still gets its normal when some corners coincide, as
  // at the ridge of a hip roof.
  for (std::size_t i = 2; i < corners.size(); ++i) area += Cross(corner[i - 1] - corner[0], corner[i] - corner[0]);
  const Vec3 normal = Unit(area) * Sign(Dot(area, toward));
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Vec3& position : corners) AddVertex(position, normal, color);
  for (std::uint32_t i = first + 2; i < vertices.size(); ++i) AddTriangle(first, i - 1, i);
}

Model::Model(Surface surface, Finish finish) { Own(finish) = std::move(surface); }

Model::Surfaces& Model::Own() {
  // Geometry may be changed in place only if no other model holds it and no pose is pending. An
  // empty model has a count of 0 and goes on to get fresh surfaces.
  if (_surfaces.use_count() == 1 && _pose == kUnposed) return *_surfaces;
  auto own = std::make_shared<Surfaces>();
  // `Geometry` reads the old surfaces and pose, so both must stay until each finish has been
  // copied. Resetting the pose then keeps it from being applied twice.
  for (const Finish finish : kFinishes) (*own)[static_cast<std::size_t>(finish)] = Geometry(finish);
  _surfaces = std::move(own);
  _pose = kUnposed;
  return *_surfaces;
}

Model& Model::operator+=(const Model& part) {
  if (!part._surfaces) return *this;
  // The first part is taken over whole, sharing its geometry and pose, so nothing is copied until
  // something changes.
  if (!_surfaces) return *this = part;
  const Model added = part;  // Holds on to the geometry when a model is added to itself.
  Surfaces& own = Own();
  for (std::size_t i = 0; i < own.size(); ++i) Append(own[i], (*added._surfaces)[i], added._pose);
  return *this;
}

Model Model::Posed(const Mat4& pose) const {
  Model posed = *this;
  // The new pose goes on the left and so acts last: calls take effect in the order written, and
  // turns go round the origin, not the model's middle.
  posed._pose = pose * _pose;
  return posed;
}

Model Model::At(Vec3 offset) const {
  Model moved = *this;
  // Adding to the last column moves the model after all that was done before. The 0 leaves the
  // matrix's final 1 alone.
  moved._pose[3] += Vec4(offset, 0.f);
  return moved;
}

Model Model::Rotated(Quat rotation) const { return Posed(glm::mat4_cast(rotation)); }
Model Model::Scaled(Vec3 scale) const { return Posed(glm::scale(kUnposed, scale)); }
Model Model::OnFront(float distance) const { return At(0.f, 0.f, distance + kDecalLift); }

Model Model::Row(int count, Vec3 step) const {
  Model row;
  // Centres the row on where the model stood: two copies 1.8 apart go to -0.9 and 0.9. A count of
  // zero gives an empty model.
  for (int i = 0; i < count; ++i) row += At(step * (i - (count - 1) * 0.5f));
  return row;
}

Model Model::Around(int count, Vec3 axis) const {
  Model ring;
  // The first copy stays put and the rest turn about an axis through the origin, so move the model
  // outward before calling this.
  for (int i = 0; i < count; ++i) ring += Rotated(AngleAxis(360.f * i / count, axis));
  return ring;
}

Model Model::Painted(const std::function<Color(const Vertex&)>& colorOf) const {
  Model painted = *this;
  // Only the solid finish is painted. `Own` has worked the pose in by now, so `colorOf` sees
  // positions as placed, which is what lets `Graded` and `Grounded` compare them with `Extent`.
  for (Vertex& vertex : painted.Own(Finish::Solid).vertices) vertex.color = colorOf(vertex);
  return painted;
}

Model Model::Painted(Color color) const {
  return Painted([color](const Vertex&) { return color; });
}

Model Model::Graded(Color foot, Color top) const {
  const Bounds extent = Extent();
  return Painted([&](const Vertex& vertex) {
    return Lerp(foot, top, InverseLerp(extent.min.y, extent.max.y, vertex.position.y));
  });
}

Model Model::Grounded(float strength) const {
  const Bounds extent = Extent();
  return Painted([&](const Vertex& vertex) {
    // The bounds are swapped so that depth is 0 at the top and 1 at the foot. Squaring keeps the
    // shade low: a strength of 0.16 is down to 0.04 halfway up.
    const float depth = InverseLerp(extent.max.y, extent.min.y, vertex.position.y);
    return Lerp(vertex.color, vertex.color * kFootShade, strength * depth * depth);
  });
}

Model Model::With(float Vertex::*property, float value) const {
  Model changed = *this;
  for (Vertex& vertex : changed.Own(Finish::Solid).vertices) vertex.*property = value;
  return changed;
}

Model Model::As(Finish finish) const {
  Model changed;
  // Surfaces of all finishes end up together in the new one, so the old division can't be
  // recovered.
  for (const Finish old : kFinishes) changed += Model(Geometry(old), finish);
  return changed;
}

Model Model::Tapered(Vec2 topScale, Vec2 topShift) const {
  const Bounds extent = Extent();
  const float height = std::max(extent.Size().y, 1e-6f);
  return Warped([&](Vec3 point) {
    const float share = (point.y - extent.min.y) / height;
    // Scales about the y axis, growing with height: with a top scale of 0.5, points halfway up are
    // scaled by 0.75. The foot stays as it is.
    const Vec2 flat = Vec2(point.x, point.z) * (1.f + (topScale - 1.f) * share) + topShift * share;
    return Vec3(flat.x, point.y, flat.y);
  });
}

Model Model::Warped(const std::function<Vec3(Vec3)>& move) const {
  constexpr float kProbe = 0.01f;
  Model warped = *this;
  for (Surface& surface : warped.Own()) {
    for (Vertex& vertex : surface.vertices) {
      const Vec3 moved = move(vertex.position);
      const auto slope = [&](Vec3 axis) { return (move(vertex.position + axis * kProbe) - moved) / kProbe; };
      // Small steps along x, y and z show how `move` stretches space at this point, and the normal
      // is turned to match. This must precede the new position, since `slope` starts from the old
      // one. `move` runs four times per vertex, so it should depend on nothing but its argument.
      vertex.normal = Unit(NormalMatrix({slope(kRight), slope(kUp), slope(kForward)}) * vertex.normal);
      vertex.position = moved;
    }
  }
  return warped;
}

Model Model::Faceted() const {
  Model faceted = *this;
  Surface& solid = faceted.Own(Finish::Solid);
  const Surface smooth = std::exchange(solid, {});
  for (std::size_t i = 0; i < smooth.indices.size(); ++i) {
    solid.indices.push_back(static_cast<std::uint32_t>(i));
    // Every corner gets a vertex of its own, as a shared one can't hold several normals. i - i % 3
    // is the start of its triangle: corner 7 belongs to the one at 6.
    solid.vertices.emplace_back(smooth.vertices[smooth.indices[i]]).normal = FaceNormal(smooth, i - i % 3);
  }
  return faceted;
}

Model Model::Without(Vec3 direction) const {
  constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
  Model opened = *this;
  Surface& solid = opened.Own(Finish::Solid);
  const Surface closed = std::exchange(solid, {});
  std::vector<std::uint32_t> newIndex(closed.vertices.size(), kUnused);
  for (std::size_t i = 0; i < closed.indices.size(); i += 3) {
    // Removes faces within about 8 degrees of `direction`, which must have length 1 for the
    // comparison to hold.
    if (Dot(FaceNormal(closed, i), direction) > 0.99f) continue;
    for (const std::uint32_t old : std::span(closed.indices).subspan(i, 3)) {
      // A vertex is copied when a remaining triangle first uses it, so those of the removed faces
      // alone are left behind.
      if (newIndex[old] == kUnused) {
        newIndex[old] = static_cast<std::uint32_t>(solid.vertices.size());
        solid.vertices.push_back(closed.vertices[old]);
      }
      solid.indices.push_back(newIndex[old]);
    }
  }
  return opened;
}

Surface Model::Geometry(Finish finish) const {
  Surface surface;
  AppendTo(surface, finish);
  return surface;
}

void Model::AppendTo(Surface& surface, Finish finish) const {
  if (_surfaces) Append(surface, (*_surfaces)[static_cast<std::size_t>(finish)], _pose);
}

Bounds Model::Extent() const {
  // Measures the solid finish alone, with the pose applied. Glass or shadows don't count, and a
  // model without solid parts gives default bounds.
  const Surface solid = Geometry(Finish::Solid);
  if (solid.vertices.empty()) return {};
  // Starts from a real vertex, because starting from zero would stretch the bounds to the origin.
  Bounds extent{solid.vertices.front().position, solid.vertices.front().position};
  for (const Vertex& vertex : solid.vertices) extent.Include(vertex.position);
  return extent;
}

int Model::TriangleCount() const {
  if (!_surfaces) return 0;
  std::size_t indices = 0;
  // Counts all finishes. The pose is ignored, as it never alters the number of triangles.
  for (const Surface& surface : *_surfaces) indices += surface.indices.size();
  return static_cast<int>(indices / 3);
}

}  // namespace Content
