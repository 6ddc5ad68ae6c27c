#pragma once

#include <array>

#include "engine/math/shapes.h"

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      _planes[2 * axis] = rows[3] + rows[axis];
      _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// May answer true for a box that only comes close to a corner.
  bool Touches(const Bounds& bounds) const {
    const Vec3 centre = bounds.Centre();
    const Vec3 half = bounds.max - centre;
    for (const Vec4& plane : _planes) {
      const float reach = std::abs(plane.x) * half.x + std::abs(plane.y) * half.y + std::abs(plane.z) * half.z;
      if (plane.x * centre.x + plane.y * centre.y + plane.z * centre.z + plane.w + reach < 0.f) return false;
    }
    return true;
  }

 private:
  /// Each faces inwards.
  std::array<Vec4, 6> _planes;
};
