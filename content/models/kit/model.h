#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace Content {

/// Triangles for a shape that the kit lacks, with no need to mind their winding.
struct Surface : MeshData {
  /// Answers the vertex's index.
  std::uint32_t AddVertex(Vec3 position, Vec3 normal, Color color);
  /// The corners may come in either order: the side that their normals point to is the outside. One without area is
  /// left out.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// The corners go round the edge.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  /// A flat, convex face that looks roughly `toward` a direction.
  void AddFace(std::initializer_list<Vec3> corners, Vec3 toward, Color color);
};

/// How a part of a model is drawn.
enum class Finish {
  /// Opaque and lit.
  Solid,
  /// Unlit and blended by its alpha: blob shadows, beams, foam.
  Sheer,
};
inline constexpr std::array kFinishes{Finish::Solid, Finish::Sheer};

/// Coloured geometry as a value. Shapes are added up with `+`; every other operation leaves the model as it is and
/// answers a changed one, so they chain and apply in reading order. Copying and placing cost nothing.
///
///     Model cart = RoundedBox({2, 1, 3}, 0.3f, kRed).Grounded().At(0, 0.4f, 0);
///     cart += Wheel(0.5f, 0.4f).At(1, 0.5f, 0).Paired().Row(2, {0, 0, 2});
///     cart += Shadow({2.8f, 3.8f});
///
/// A model's front looks along +z and its foot is at y = 0.
class Model {
 public:
  Model() = default;
  explicit Model(Surface surface, Finish finish = Finish::Solid);

  Model& operator+=(const Model& part);
  friend Model operator+(Model whole, const Model& part) { return std::move(whole += part); }

  // Placing. Turns and scales are about the origin, so they come before `At`.

  Model At(Vec3 offset) const;
  Model At(float x, float y, float z) const { return At({x, y, z}); }
  Model Raised(float height) const { return At(0.f, height, 0.f); }
  /// Clockwise from above: 90 turns the front to +x.
  Model Turned(float yaw) const { return Rotated(AngleAxis(yaw, kUp)); }
  /// 90 turns the front down and the top to +z.
  Model Pitched(float pitch) const { return Rotated(AngleAxis(pitch, kRight)); }
  /// 90 turns the top to -x.
  Model Rolled(float roll) const { return Rotated(AngleAxis(roll, kForward)); }
  Model Rotated(Quat rotation) const;
  Model Scaled(Vec3 scale) const;
  Model Scaled(float scale) const { return Scaled(Vec3(scale)); }
  /// Left and right swapped.
  Model Mirrored() const { return Scaled({-1.f, 1.f, 1.f}); }

  // Putting a decal, or anything else that faces +z, just outside the wall at `distance` from the origin.

  Model OnFront(float distance) const;
  Model OnBack(float distance) const { return OnFront(distance).Turned(180.f); }
  Model OnRight(float distance) const { return OnFront(distance).Turned(90.f); }
  Model OnLeft(float distance) const { return OnFront(distance).Turned(-90.f); }
  /// On the right and, mirrored, on the left. The decal's +x points to the back on both.
  Model OnSides(float distance) const { return OnRight(distance).Paired(); }
  /// Face up. The decal's top points to the back.
  Model OnTop(float height = 0.f) const { return OnFront(height).Pitched(-90.f); }

  // Repeating.

  /// The model and its mirror image.
  Model Paired() const { return *this + Mirrored(); }
  /// Copies `step` apart, centred on the model's place.
  Model Row(int count, Vec3 step) const;
  /// Copies turned evenly about an axis through the origin.
  Model Around(int count, Vec3 axis = kUp) const;

  // Colouring the solid parts.

  Model Painted(Color color) const;
  /// From one colour at the lowest point to another at the highest.
  Model Graded(Color foot, Color top) const;
  /// Cooler and darker toward the foot.
  Model Grounded(float strength = 0.3f) const;
  Model Painted(const std::function<Color(const Vertex&)>& colorOf) const;
  /// Bright whatever the light: lamps, signs, flames.
  Model Glowing(float glow = 1.f) const { return With(&Vertex::glow, glow); }
  /// Shines while the town's night lights are on: windows, street lamps.
  Model LitAtNight(float glow = 1.f) const { return With(&Vertex::nightGlow, glow); }
  /// With the sheen of a new toy.
  Model Glossy(float gloss = 1.f) const { return With(&Vertex::gloss, gloss); }
  /// Everything drawn in another way, such as a solid shape as a sheer one.
  Model As(Finish finish) const;

  // Reshaping.

  /// Narrows the model toward its top, where x and z are scaled by `topScale` and then moved by `topShift`.
  Model Tapered(Vec2 topScale, Vec2 topShift = {}) const;
  /// Moves every point; the normals follow.
  Model Warped(const std::function<Vec3(Vec3)>& move) const;
  /// Every triangle flat, for rocks and gems.
  Model Faceted() const;
  /// Without the solid triangles that look straight in that direction, such as `-kUp` for what stands on the ground.
  Model Without(Vec3 direction) const;

  // Reading.

  Surface Geometry(Finish finish) const;
  /// The same without a copy in between, for merging many models.
  void AppendTo(Surface& surface, Finish finish) const;
  /// Of the solid parts.
  Bounds Extent() const;
  int TriangleCount() const;

 private:
  using Surfaces = std::array<Surface, kFinishes.size()>;

  Model Posed(const Mat4& pose) const;
  Model With(float Vertex::*property, float value) const;
  /// The geometry with the pose applied, shared with no other model.
  Surfaces& Own();
  Surface& Own(Finish finish) { return Own()[static_cast<std::size_t>(finish)]; }

  std::shared_ptr<Surfaces> _surfaces;
  Mat4 _pose{1.f};
};

}  // namespace Content
