/*
 * Provides rectangles, boxes and rays as plain values, with the containment, overlap and transform
 * calculations on them.
 */
#pragma once

#include "engine/math/vector.h"

/// An upright rectangle, given by its bottom left corner.
struct Rect {
  Vec2 Max() const { return position + size; }
  Vec2 Centre() const { return position + size * 0.5f; }
  // The right and top edges are outside, so a point on a shared edge belongs to one neighbour
  // only.
  bool Contains(Vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
  }
  bool operator==(const Rect&) const = default;

  Vec2 position;
  Vec2 size;
};

/// A box along the axes.
struct Bounds {
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return Overlaps({point, point}); }
  // Touching counts as overlapping, so a point on a face is contained.
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
  }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  /// The smallest box that holds this one after it is transformed.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 centre = matrix * Vec4(Centre(), 1.f);
    const Vec3 half = Size() * 0.5f;
    // Each column is where an axis goes, and absolute values find the furthest corner. Half sizes
    // 2, 1, 1 turned 90 degrees about z reach 1, 2, 1.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {centre - reach, centre + reach};
  }

  Vec3 min;
  Vec3 max;
};

struct Ray {
  // `distance` is a true length only while `direction` has length 1.
  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = kForward;
};
