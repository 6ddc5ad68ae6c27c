/*
 * Makes round solids by spinning a profile about the y axis, where a profile point's x is the
 * distance from the axis and its y the height. Straight-edged shapes take their normals from the
 * profile's joints, and round ones bring the normals of a true circle. Both end in one routine
 * that lays rings of vertices and joins them with quads. The wheel is turned upright like the rest
 * and then rolled onto its side.
 */
#include "content/models/kit/polygon.h"
#include "content/models/kit/solids.h"

namespace Content {
namespace {

/// A profile whose normals are those of a true circle, however few its points.
std::vector<Polygon::Joint> RoundProfile(Vec2 centre, float radius, float fromAngle, float toAngle, int steps) {
  // Each joint has the same normal before and after it, which tells `Spin` to carry the surface on
  // smoothly.
  std::vector<Polygon::Joint> joints;
  for (const Vec2& normal : Outlines::Arc({}, 1.f, fromAngle, toAngle, steps)) {
    joints.push_back({centre + normal * radius, normal, normal});
  }
  return joints;
}

/// Spins the profile over `steps` of the circle's `sides`.
Model Spin(const std::vector<Polygon::Joint>& profile, const std::vector<Color>& bands, int sides, int steps) {
  const Outline circle = Outlines::Arc({}, 1.f, 0.f, 360.f * steps / sides, steps);
  // A full turn drops the arc's last heading, which repeats the first, and the modulo below closes
  // the ring. With 12 sides, step 11 joins heading 11 to 0. A part of a turn stays open and needs
  // both ends, so one step has two headings.
  const auto ringSize = static_cast<std::uint32_t>(steps == sides ? steps : steps + 1);
  Surface surface;
  const auto addRing = [&](Vec2 point, Vec2 normal, Color color) {
    const auto first = static_cast<std::uint32_t>(surface.vertices.size());
    for (const Vec2& heading : std::span(circle).first(ringSize)) {
      surface.AddVertex({heading.x * point.x, point.y, heading.y * point.x},
                        {heading.x * normal.x, normal.y, heading.y * normal.x}, color);
    }
    return first;
  };
  std::uint32_t upper = 0;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const Polygon::Joint& joint = profile[i];
    const Color color = bands[i % bands.size()];
    // A ring is shared only where the normal and the colour both carry on. Otherwise the same
    // place gets a second ring, which makes a hard edge or a clean change of colour. The test of i
    // comes first because there is no last vertex to look at before the first band.
    const bool carriesOn = i > 0 && joint.normalBefore == joint.normalAfter && surface.vertices.back().color == color;
    const std::uint32_t lower = carriesOn ? upper : addRing(joint.point, joint.normalAfter, color);
    upper = addRing(profile[i + 1].point, profile[i + 1].normalBefore, color);
    for (int step = 0; step < steps; ++step) {
      const std::uint32_t next = (step + 1) % ringSize;
      // Where the profile touches the axis, a whole ring falls on one point. Each quad there loses
      // one triangle in `AddTriangle` and becomes a slice of a fan.
      surface.AddQuad(lower + step, lower + next, upper + next, upper + step);
    }
  }
  return Model(std::move(surface));
}

Model Spin(const std::vector<Polygon::Joint>& profile, Color color, int sides) {
  return Spin(profile, {color}, sides, sides);
}

// Keeps the profile about as fine as the circle, three steps for 12 sides, but never fewer than
// two, so that a coarse shape still looks round.
int QuarterSteps(int sides) { return std::max(2, sides / 4); }

}  // namespace

Model Lathe(const std::vector<Vec2>& profile, Color color, int sides) { return BandedLathe(profile, {color}, sides); }

Model BandedLathe(const std::vector<Vec2>& profile, const std::vector<Color>& bands, int sides) {
  return Spin(Polygon::Joints(profile, Polygon::Ends::Open), bands, sides, sides);
}

Model WedgedLathe(const std::vector<Vec2>& profile, const std::vector<Color>& wedges, int sides) {
  // A single slice is built once, then painted and turned for each side. Slices share no vertices,
  // so colours meet sharply, yet their normals agree at the seams and the shading runs on.
  const Model wedge = Spin(Polygon::Joints(profile, Polygon::Ends::Open), {wedges.front()}, sides, 1);
  Model whole;
  for (int i = 0; i < sides; ++i) whole += wedge.Painted(wedges[i % wedges.size()]).Turned(360.f * i / sides);
  return whole;
}

Model Cylinder(float radius, float height, Color color, int sides) {
  const Model lid = Slab(Outlines::Ellipse(Vec2(radius * 2.f), sides), 0.f, color);
  // The foot is the lid mirrored in y. `Append` notices the mirroring and reverses the triangles,
  // so that it faces down.
  return Post(radius, height, color, sides) + lid.Raised(height) + lid.Scaled({1.f, -1.f, 1.f});
}

Model Post(float radius, float height, Color color, int sides) {
  return Lathe({{radius, 0.f}, {radius, height}}, color, sides);
}

Model Cone(float radius, float height, Color color, int sides) {
  // The profile sets out from the axis, so its first stretch is the base.
  return Lathe({{0.f, 0.f}, {radius, 0.f}, {0.f, height}}, color, sides);
}

Model Sphere(float radius, Color color, int sides) {
  // Half a turn takes half the steps: 8 sides give 4 steps of 45 degrees, the same as round the
  // middle.
  return Spin(RoundProfile({}, radius, -90.f, 90.f, std::max(3, (sides + 1) / 2)), color, sides);
}

Model Dome(float radius, Color color, int sides) {
  return Spin(RoundProfile({}, radius, 0.f, 90.f, QuarterSteps(sides)), color, sides);
}

Model Capsule(float radius, float height, Color color, int sides) {
  std::vector<Polygon::Joint> profile = RoundProfile({0.f, radius}, radius, -90.f, 0.f, QuarterSteps(sides));
  // `height` includes both caps. The lower one ends and the upper one begins with a level normal,
  // so the stretch between them is the straight wall. It needs a height of at least twice the
  // radius.
  const auto cap = RoundProfile({0.f, height - radius}, radius, 0.f, 90.f, QuarterSteps(sides));
  profile.insert(profile.end(), cap.begin(), cap.end());
  return Spin(profile, color, sides);
}

Model Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides) {
  return Spin(RoundProfile({radius, 0.f}, tubeRadius, -180.f, 180.f, tubeSides), color, sides);
}

Model Wheel(float radius, float width, Color hub, int sides) {
  const float half = width / 2;
  // Bounded by both measures, so that the two shoulders leave some tread between them. For a
  // radius of 0.5 and a width of 0.4 it is min(0.1, 0.12) = 0.1, and the cap bulges 0.06 past the
  // tyre.
  const float shoulder = std::min(radius * 0.2f, half * 0.6f);
  const float hubRadius = radius * 0.56f;
  const Model tyre = Lathe({{hubRadius, -half},
                            {radius - shoulder, -half},
                            {radius, shoulder - half},
                            {radius, half - shoulder},
                            {radius - shoulder, half},
                            {hubRadius, half}},
                           Palette::kTyre, sides);
  const Model cap =
      WedgedLathe({{hubRadius, half}, {0.f, half + shoulder * 0.6f}}, {hub, hub, hub.Shaded(0.84f)}, sides);
  return tyre.Rolled(90.f) + cap.Rolled(90.f).Paired();
}

}  // namespace Content
