#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

/// One cubic curve, from `start` at t = 0 to `end` at t = 1.
struct BezierSegment {
  Vec3 DeCasteljausAlgorithm(float t) const;
  Vec3 DeCasteljausAlgorithmDerivative(float t) const;
  float GetArcLengthIntegrand(float t) const { return Length(DeCasteljausAlgorithmDerivative(t)); }
  float GetLengthSimpsons(float tStart, float tEnd) const;
  /// The t that lies `distance` along a curve of that length.
  float FindTValue(float distance, float totalLength) const;

  Vec3 start;
  Vec3 startHandle;
  Vec3 endHandle;
  Vec3 end;
};

namespace Curver {

/// Points on the one curve that runs from the first point to the last, pulled toward those between. There are
/// `smoothness` of them, rounded and at least 1, for each point given.
std::vector<Vec3> MakeSmoothCurve(std::span<const Vec3> arrayToCurve, float smoothness);

}  // namespace Curver
