#pragma once

#include "content/models/kit/model.h"
#include "content/models/kit/outlines.h"

// What the kit's shapes share. Models have no need of it.
namespace Content::Polygon {

/// A point of a line with the normals of the stretches before and after it, which are one and the same on a curve.
struct Joint {
  Vec2 point;
  Vec2 normalBefore;
  Vec2 normalAfter;
};

enum class Ends { Open, Joined };

/// The normals point to the right of the way that the line runs.
std::vector<Joint> Joints(const Outline& line, Ends ends);

/// Without repeated points, and running from +x toward +y.
Outline Tidied(Outline outline);

/// Adds a tidied outline as a face at depth `z` that looks along +z, or along -z when `facing` is -1.
void Fill(Surface& surface, const Outline& outline, float z, float facing, Color color);

}  // namespace Content::Polygon
