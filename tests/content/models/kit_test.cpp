/*
 * Builds models with the kit and checks their geometry by number: the volume they enclose, the
 * centre of their extent and their count of triangles. Volume checks the normals while it adds up,
 * so each solid in the table is tested for its facing as well as its size. The other tests pin
 * down that placing calls apply from left to right and that a changed copy leaves its source
 * alone.
 */
#include "content/models/kit/kit.h"

#include <gtest/gtest.h>

namespace Content {
namespace {

constexpr Color kPaint = Palette::kRed;

/// Only a closed surface whose triangles all face outward encloses its true volume wherever it stands.
float Volume(const Model& model) {
  // Adds up signed tetrahedra between the origin and each triangle. The model is moved away first,
  // because a face in a plane through the origin adds nothing and its absence could go unnoticed.
  const Surface surface = model.At(1.f, 2.f, 3.f).Geometry(Finish::Solid);
  float volume = 0.f;
  for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
    const auto corner = [&](std::size_t n) { return surface.vertices[surface.indices[i + n]]; };
    // Points where the winding faces and is twice the triangle's area, hence the division by 6
    // below. Its dot product with the summed normals turns negative when winding and normals
    // disagree.
    const Vec3 area = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    EXPECT_GT(Dot(area, corner(0).normal + corner(1).normal + corner(2).normal), 0.f);
    EXPECT_NEAR(Length(corner(0).normal), 1.f, 1e-3f);
    volume += Dot(corner(0).position, area) / 6.f;
  }
  return volume;
}

TEST(Kit, SolidsAreClosedAndFaceOutward) {
  const Outline letterL{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 0}};
  // Volumes follow from the ideal shapes. The tapered box is 3 / 3 * (4 + 1 + 2) = 7; the capsule,
  // 3 high in total, is a ball of 4.19 plus a cylinder of 3.14.
  const struct {
    const char* name;
    Model model;
    float volume;
  } cases[]{
      {"box", Box({1, 2, 3}, kPaint), 6.f},
      {"mirrored and stretched", Box({1, 2, 3}, kPaint).Turned(30).Scaled({-2, 1, 1}), 12.f},
      {"tapered", Box({2, 3, 2}, kPaint).Tapered({0.5f, 0.5f}), 7.f},
      {"bevelled box", BevelledBox({2, 2, 2}, 0.1f, kPaint), 7.89f},
      {"rounded to a ball", RoundedBox({2, 2, 2}, 5.f, kPaint, 12), 4.19f},
      {"sphere", Sphere(1, kPaint, 48), 4.19f},
      {"cylinder", Cylinder(1, 2, kPaint, 48), 6.28f},
      {"cone", Cone(1, 3, kPaint, 48), 3.14f},
      {"wedges", WedgedLathe({{0, 0}, {1, 0}, {0, 3}}, {kPaint}, 48), 3.14f},
      {"capsule", Capsule(1, 3, kPaint, 48), 7.33f},
      {"torus", Torus(2, 0.5f, kPaint, 48, 48), 9.87f},
      {"concave extrusion", Extrusion(letterL, 2, kPaint), 8.f},
      {"bevelled extrusion", Extrusion(letterL, 2, kPaint, 0.1f), 7.9f},
      {"bent tube", Tube({{0, 0, 0}, {0, 2, 0}, {0.5f, 4, 0}}, 0.5f, kPaint, 48), 3.17f},
  };
  for (const auto& [name, model, volume] : cases) {
    SCOPED_TRACE(name);
    // The tolerance leaves room for flat facets: 48 sides take about 0.3 percent off a circle's
    // area.
    EXPECT_NEAR(Volume(model), volume, volume * 0.015f);
  }
}

TEST(Kit, PlacingAppliesInReadingOrder) {
  const Model dot = Panel({0.01f, 0.01f}, kPaint).At(1, 2, 0);
  // The dot starts at (1, 2, 0). Turned first, it goes to (0, 2, -1) and is then moved to z = 4.
  // Moved first, it stands at (1, 2, 5), and the turn carries it to (5, 2, -1).
  const struct {
    Model model;
    Vec3 centre;
  } cases[]{
      {dot.Turned(90).At(0, 0, 5), {0, 2, 4}},
      {dot.At(0, 0, 5).Turned(90), {5, 2, -1}},
      {dot.OnRight(3), {3, 2, -1}},
      {dot.OnTop(3), {1, 3, -2}},
      {Silhouette({{0, 0}, {4, 0}, {4, 2}}, 1, kPaint), {0, 1, 2}},
      {Slab({{0, 0}, {4, 0}, {4, 2}}, 1, kPaint), {2, 0.5f, 1}},
      {Beam({1, 1, 1}, {1, 5, 1}, 0.1f, kPaint), {1, 3, 1}},
  };
  for (const auto& [model, centre] : cases) EXPECT_LT(Distance(model.Extent().Centre(), centre), 0.05f);
}

TEST(Kit, ChangingACopyLeavesTheOriginal) {
  const Model original = Box(kOne, kPaint);
  Model copy = original;
  // Appending a model to itself reads the very data that grows: 12 triangles must become 24. The
  // painted box without its underside adds 10, which makes 34.
  copy += copy;
  copy += original.Painted(Palette::kBlue).Without(-kUp);

  EXPECT_EQ(copy.TriangleCount(), 34);
  EXPECT_EQ(original.TriangleCount(), 12);
  EXPECT_EQ(original.Geometry(Finish::Solid).vertices.front().color, kPaint);
}

}  // namespace
}  // namespace Content
