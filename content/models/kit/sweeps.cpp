/*
 * Builds solids by sweeping a flat outline, either straight along z or along a path. Extrude
 * tidies the outline, finds its joints, lists the sections from back to front, joins them with
 * AddSkin and closes the ends with Fill. Extrusion, Silhouette and Slab differ in the span they
 * ask for and in how they turn the result. Tube lays a ring at each path point instead and adds
 * its ends as separate models.
 */
#include "content/models/kit/polygon.h"
#include "content/models/kit/solids.h"

namespace Content {
namespace {

/// The outline moved inward by `distance`.
Outline Inset(const std::vector<Polygon::Joint>& joints, float distance) {
  Outline inset;
  for (const Polygon::Joint& joint : joints) {
    const Vec2 outward = Normalized(joint.normalBefore + joint.normalAfter);
    // Moving along the diagonal needs more than `distance` to clear both edges by it. At a square
    // corner the dot product is 0.707, so 0.1 becomes 0.141. The floor of 0.5 caps the move at
    // twice the distance.
    inset.push_back(joint.point - outward * (distance / std::max(glm::dot(outward, joint.normalAfter), 0.5f)));
  }
  return inset;
}

/// One cut across an extrusion. With a `facing` of 1 or -1 it is the rim of an end and shaded like that end.
struct Section {
  const Outline* points;
  float z;
  float facing;
};

void AddSkin(Surface& surface, const std::vector<Polygon::Joint>& joints, const std::vector<Section>& sections,
             Color color) {
  const auto addSeam = [&](std::size_t joint, Vec2 normal) {
    const auto first = static_cast<std::uint32_t>(surface.vertices.size());
    for (const Section& section : sections) {
      surface.AddVertex({(*section.points)[joint], section.z},
                        section.facing == 0.f ? Vec3(normal, 0.f) : kForward * section.facing, color);
    }
    return first;
  };
  std::uint32_t end = 0;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const std::size_t next = (i + 1) % joints.size();
    // A smooth joint reuses the seam that closed the wall before it. A crisp one needs a second
    // seam at the same place with the other normal: a square gets 8 seams, a smooth circle of 12
    // corners gets 13.
    const bool carriesOn = i > 0 && joints[i].normalBefore == joints[i].normalAfter;
    const std::uint32_t start = carriesOn ? end : addSeam(i, joints[i].normalAfter);
    end = addSeam(next, joints[next].normalBefore);
    for (std::uint32_t s = 0; s + 1 < sections.size(); ++s)
      surface.AddQuad(start + s, end + s, end + s + 1, start + s + 1);
  }
}

enum class Back { Open, Closed };

Model Extrude(const Outline& outline, float from, float to, Color color, float bevel, Back back) {
  const Outline outer = Polygon::Tidied(outline);
  const std::vector<Polygon::Joint> joints = Polygon::Joints(outer, Polygon::Ends::Joined);
  const Outline inner = Inset(joints, bevel);
  const float backBevel = back == Back::Closed ? bevel : 0.f;

  std::vector<Section> sections{{&outer, from + backBevel, 0.f}, {&outer, to - bevel, 0.f}};
  // AddSkin joins neighbours in this list, so the back rim must go first. Depth 1 with bevel 0.1
  // gives cuts at -0.5, -0.4, 0.4 and 0.5.
  if (backBevel > 0.f) sections.insert(sections.begin(), {&inner, from, -1.f});
  if (bevel > 0.f) sections.push_back({&inner, to, 1.f});

  Surface surface;
  if (to > from) AddSkin(surface, joints, sections, color);
  Polygon::Fill(surface, inner, to, 1.f, color);
  if (back == Back::Closed) Polygon::Fill(surface, inner, from, -1.f, color);
  return Model(std::move(surface));
}

}  // namespace

Model Extrusion(const Outline& outline, float depth, Color color, float bevel) {
  return Extrude(outline, -depth / 2, depth / 2, color, bevel, Back::Closed);
}

Model Silhouette(const Outline& sideView, float width, Color color, float bevel) {
  // This turn takes the outline's x to +z and the extrusion's +z to -x.
  return Extrusion(sideView, width, color, bevel).Turned(-90.f);
}

Model Slab(const Outline& plan, float height, Color color, float bevel) {
  // The pitch takes +z up but +y to the back, so y is flipped first: a plan point (1, 2) at depth
  // h becomes (1, -2, h) and then (1, h, 2). The open back ends up as the underside.
  return Extrude(plan, 0.f, height, color, bevel, Back::Open).Scaled({1.f, -1.f, 1.f}).Pitched(-90.f);
}

Model Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
  const Outline circle = Outlines::Ellipse({2.f, 2.f}, sides);
  const std::size_t last = path.size() - 1;
  Surface surface;
  Model ends;
  // The path needs at least two points. A steep start takes another up vector, since one nearly
  // parallel to the pipe would leave the frame's turn ill-defined.
  Vec3 up = std::abs(Normalized(path[1] - path[0]).y) > 0.9f ? kForward : kUp;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 along =
        Normalized(path[i] - path[i > 0 ? i - 1 : i]) + Normalized(path[std::min(i + 1, last)] - path[i]);
    const Quat frame = LookRotation(along, up);
    up = frame * kUp;  // Carried along, so that the pipe does not twist.
    const auto ring = static_cast<std::uint32_t>(surface.vertices.size());
    for (const Vec2& heading : circle) {
      const Vec3 normal = frame * Vec3(heading, 0.f);
      surface.AddVertex(path[i] + normal * radius, normal, color);
    }
    for (int side = 0; i > 0 && side < sides; ++side) {
      const int next = (side + 1) % sides;
      // Joins the ring to the previous one, `sides` vertices back. With 6 sides and the second
      // ring at 6, the last quad wraps round to 5, 0, 6, 11.
      surface.AddQuad(ring - sides + side, ring - sides + next, ring + next, ring + side);
    }
    if (i != 0 && i != last) continue;
    // The ends have vertices of their own because they face along the pipe, while the ring's
    // normals point away from it.
    Surface end;
    Polygon::Fill(end, circle, 0.f, i == 0 ? -1.f : 1.f, color);
    ends += Model(std::move(end)).Scaled(radius).Rotated(frame).At(path[i]);
  }
  return Model(std::move(surface)) + ends;
}

}  // namespace Content
