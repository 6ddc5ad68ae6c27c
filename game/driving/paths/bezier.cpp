/*
 * Evaluates cubic curves, measures their length numerically and finds the parameter for a distance
 * along them; MakeSmoothCurve applies the same repeated blending to a list of points.
 */
#include "game/driving/paths/bezier.h"

namespace {

/// Overwrites the points.
Vec3 PointOnCurve(std::span<Vec3> points, float t) {
  // Each pass blends neighbours and leaves one point fewer: 0, 2, 4 at t = 0.5 become 1, 3 and
  // then 2. At least one point is needed, or size() - 1 wraps round.
  for (std::size_t level = points.size() - 1; level > 0; --level) {
    for (std::size_t index = 0; index < level; ++index) {
      points[index] = (1.f - t) * points[index] + t * points[index + 1];
    }
  }
  return points.front();
}

}  // namespace

Vec3 BezierSegment::DeCasteljausAlgorithm(float t) const {
  std::array points{start, startHandle, endHandle, end};
  return PointOnCurve(points, t);
}

Vec3 BezierSegment::DeCasteljausAlgorithmDerivative(float t) const {
  return -3.f * (start - startHandle) + 6.f * t * (start - 2.f * startHandle + endHandle) -
         3.f * t * t * (start - 3.f * startHandle + 3.f * endHandle - end);
}

float BezierSegment::GetLengthSimpsons(float tStart, float tEnd) const {
  constexpr int kIntervals = 20;
  const float width = (tEnd - tStart) / kIntervals;
  float sum = GetArcLengthIntegrand(tStart) + GetArcLengthIntegrand(tEnd);
  // Simpson's rule weighs the inner samples 4 and 2 in turn and needs an even number of intervals.
  for (int step = 1; step < kIntervals; ++step) {
    sum += (step % 2 == 1 ? 4.f : 2.f) * GetArcLengthIntegrand(tStart + width * static_cast<float>(step));
  }
  return width / 3.f * sum;
}

float BezierSegment::FindTValue(float distance, float totalLength) const {
  constexpr int kMostSteps = 1001;
  constexpr float kTolerance = 0.001f;
  constexpr float kLeastSlope = 1e-6f;

  // The first guess treats the speed as even; a curve without length starts at 0.
  float t = totalLength > 0.f ? distance / totalLength : 0.f;
  for (int step = 0; step < kMostSteps; ++step) {
    // The curve stands still where a handle lies on its point, and Newton's method has no direction there.
    const float slope = GetArcLengthIntegrand(t);
    if (slope < kLeastSlope) break;
    // The error in length divided by the speed at t gives the correction.
    const float next = t - (GetLengthSimpsons(0.f, t) - distance) / slope;
    if (std::abs(next - t) < kTolerance) break;
    t = next;
  }
  return t;
}

std::vector<Vec3> Curver::MakeSmoothCurve(std::span<const Vec3> arrayToCurve, float smoothness) {
  // Four points with a smoothness of 2.6 give 4 * 3 = 12 samples.
  const int count = static_cast<int>(arrayToCurve.size()) * RoundToInt(std::max(smoothness, 1.f));
  std::vector<Vec3> curve;
  std::vector<Vec3> scratch;
  for (int sample = 0; sample < count; ++sample) {
    // PointOnCurve spoils its input, so each sample needs a fresh copy.
    scratch.assign(arrayToCurve.begin(), arrayToCurve.end());
    curve.push_back(PointOnCurve(scratch, InverseLerp(0.f, static_cast<float>(count - 1), static_cast<float>(sample))));
  }
  return curve;
}
