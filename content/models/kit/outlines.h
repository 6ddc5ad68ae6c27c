#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Content {

/// The corners of a flat shape, in either direction. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

/// Outlines for `Decal` and `Extrusion`, centred on the origin.
namespace Outlines {

Outline Rectangle(Vec2 size);
Outline Ellipse(Vec2 size, int corners = 12);
/// A rectangle whose top is half a circle: a door or a window.
Outline Arch(Vec2 size, int steps = 6);
/// One point is up.
Outline Star(float radius, float innerRadius, int points = 5);
/// Round at the bottom, where the origin is, with its tip so far above that.
Outline Drop(float radius, float tipHeight, int steps = 18);
/// Points along a circle, both ends included. Angles run from +x toward +y.
Outline Arc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps);
/// Each corner replaced by a curve that begins `radius` before it, or half an edge if that is less.
Outline Rounded(const Outline& outline, float radius, int steps = 2);

}  // namespace Outlines
}  // namespace Content
