/*
 * Computes the corners of flat shapes from angles in degrees. Arch and Drop take their curve from
 * Arc and add the straight parts, while Rounded works on a finished outline. The closed shapes run
 * from +x toward +y, and Rounded keeps the direction that it is given.
 */
#include "content/models/kit/outlines.h"

namespace Content::Outlines {
namespace {

Vec2 Heading(float angle) { return {std::cos(Radians(angle)), std::sin(Radians(angle))}; }

}  // namespace

Outline Rectangle(Vec2 size) {
  const Vec2 half = size * 0.5f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline Ellipse(Vec2 size, int corners) {
  Outline outline;
  for (int i = 0; i < corners; ++i) outline.push_back(Heading(360.f * i / corners) * size * 0.5f);
  return outline;
}

Outline Arch(Vec2 size, int steps) {
  const Vec2 half = size * 0.5f;
  Outline outline = Arc({0.f, half.y - half.x}, half.x, 0.f, 180.f, steps);
  // The arc ends at a height of half.y - half.x. For a size of {2, 1} that is 0.5 - 1 = -0.5,
  // already the foot, so the bottom corners would repeat its ends.
  if (half.y * 2.f > half.x) outline.insert(outline.end(), {-half, {half.x, -half.y}});
  return outline;
}

Outline Star(float radius, float innerRadius, int points) {
  Outline outline;
  for (int i = 0; i < points * 2; ++i) {
    outline.push_back(Heading(90.f + 180.f * i / points) * (i % 2 == 0 ? radius : innerRadius));
  }
  return outline;
}

Outline Drop(float radius, float tipHeight, int steps) {
  // A line from the tip touches the circle where the sine of the angle is radius / tipHeight, so
  // the sides leave the curve without a kink. Radius 1 and tip 2 give 30 degrees, an arc from 150
  // to 390. A tip lower than the radius has no such angle.
  const float tangent = Degrees(std::asin(radius / tipHeight));
  Outline outline = Arc({}, radius, 180.f - tangent, 360.f + tangent, steps);
  outline.push_back({0.f, tipHeight});
  return outline;
}

Outline Arc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps) {
  Outline outline;
  for (int i = 0; i <= steps; ++i) {
    outline.push_back(centre + Heading(fromAngle + (toAngle - fromAngle) * i / steps) * radius);
  }
  return outline;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
  constexpr float kAlmostHalf = 0.49f;  // Neighbouring curves never share a point.
  Outline rounded;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 corner = outline[i];
    const auto toward = [&](std::size_t neighbour) {
      const Vec2 edge = outline[neighbour % outline.size()] - corner;
      return corner + Normalized(edge) * std::min(radius, Length(edge) * kAlmostHalf);
    };
    const Vec2 start = toward(i + outline.size() - 1);
    const Vec2 end = toward(i + 1);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A quadratic curve with the corner as its control point. Two steps make three points, so a
      // rectangle comes back with 12.
      rounded.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
    }
  }
  return rounded;
}

}  // namespace Content::Outlines
