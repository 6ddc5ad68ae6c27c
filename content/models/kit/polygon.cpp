/*
 * Prepares outlines for the solids and cuts them into triangles. Tidied has to come first: its
 * fixed direction makes the right-hand normals from Joints point outward and lets Fill tell a
 * bulge from a hollow by the sign of a bend. Fill appends to the surface it is given, so walls and
 * several faces can share one.
 */
#include "content/models/kit/polygon.h"

#include <numeric>

namespace Content::Polygon {
namespace {

/// The cosine of the sharpest bend that still counts as a curve, 50 degrees.
constexpr float kCurveCosine = 0.64f;

/// Positive when the way from `a` over `b` to `c` bends from +x toward +y.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 RightOf(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

}  // namespace

std::vector<Joint> Joints(const Outline& line, Ends ends) {
  const std::size_t count = line.size();
  std::vector<Joint> joints;
  for (std::size_t i = 0; i < count; ++i) {
    Vec2 before = RightOf(line[(i + count - 1) % count], line[i]);
    Vec2 after = RightOf(line[i], line[(i + 1) % count]);
    if (ends == Ends::Open && i == 0) before = after;
    if (ends == Ends::Open && i + 1 == count) after = before;
    // On a gentle bend both stretches get the mean normal, which shades it as a curve. A 12-sided
    // circle bends by 30 degrees, a cosine of 0.87, and is smoothed; a square's corner has 0 and
    // keeps two normals.
    if (glm::dot(before, after) > kCurveCosine) before = after = Normalized(before + after);
    joints.push_back({line[i], before, after});
  }
  return joints;
}

Outline Tidied(Outline outline) {
  const auto same = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  float area = 0.f;
  // The signed triangles of a fan add up to twice the area even when the outline is concave, so
  // the sign tells its direction.
  for (std::size_t i = 2; i < outline.size(); ++i) area += Bend(outline[0], outline[i - 1], outline[i]);
  if (area < 0.f) std::ranges::reverse(outline);
  return outline;
}

// Cuts off one corner after another, each time one that holds no other point.
void Fill(Surface& surface, const Outline& outline, float z, float facing, Color color) {
  const auto first = static_cast<std::uint32_t>(surface.vertices.size());
  for (const Vec2& point : outline) surface.AddVertex({point, z}, kForward * facing, color);

  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0u);
  // `refusals` counts the corners turned down in a row. A full round without a cut ends the loop,
  // so an outline that cannot be cut further does not hang it.
  for (std::size_t at = 0, refusals = 0; left.size() >= 3 && refusals < left.size();) {
    const std::size_t middle = (at + 1) % left.size();
    const std::uint32_t a = left[at % left.size()], b = left[middle], c = left[(at + 2) % left.size()];
    const auto isInside = [&](std::uint32_t other) {
      const Vec2 point = outline[other];
      return other != a && other != b && other != c && Bend(outline[a], outline[b], point) >= 0.f &&
             Bend(outline[b], outline[c], point) >= 0.f && Bend(outline[c], outline[a], point) >= 0.f;
    };
    at = middle;
    // Refuses a hollow or straight corner, and one whose triangle has another remaining point
    // inside or on its edge.
    if (Bend(outline[a], outline[b], outline[c]) <= 0.f || std::ranges::any_of(left, isInside)) {
      ++refusals;
      continue;
    }
    surface.AddTriangle(first + a, first + b, first + c);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(middle));
    refusals = 0;
  }
}

}  // namespace Content::Polygon
