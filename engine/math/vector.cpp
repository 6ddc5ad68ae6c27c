/*
 * Implements vector, rotation and matrix helpers on top of GLM. Directions too short to normalise
 * get a fixed result instead of a division by almost nothing, and blended or newly built rotations
 * are brought back to unit length.
 */
#include "engine/math/vector.h"

namespace {

constexpr float kShortest = 1e-5f;

// Rounding noise would otherwise read a level object back as pitched by 359.99999 degrees.
float WrappedDegrees(float radians) {
  const float degrees = Degrees(radians);
  return std::abs(degrees) < 1e-4f ? 0.f : Repeat(degrees, 360.f);
}

}  // namespace

Vec2 Normalized(Vec2 vector) {
  const float length = Length(vector);
  return length > kShortest ? vector / length : Vec2{};
}

Vec3 Normalized(Vec3 vector) {
  const float length = Length(vector);
  return length > kShortest ? vector / length : kZero;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = Distance(current, target);
  // The test for 0 matters when `maxStep` is negative, where the second one would let 0 / 0
  // through.
  if (distance == 0.f || distance <= maxStep) return target;
  return current + (target - current) / distance * maxStep;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  // A critically damped spring, solved exactly: short of overshooting, two half steps land where
  // one whole step does, up to rounding. The caller keeps `velocity` between calls.
  const float stiffness = 2.f / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const Vec3 offset = current - target;
  const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
  const Vec3 nextOffset = (offset + drift) * decay;
  // The offset now points the other way, so stop at the target rather than swing past it.
  if (Dot(offset, nextOffset) < 0.f) {
    velocity = kZero;
    return target;
  }
  velocity = (velocity - stiffness * drift) * decay;
  return target + nextOffset;
}

// Adding 0 turns -0 into 0; `atan2(0, -0)` would give 180 degrees.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.f)); }

Quat Euler(Vec3 angles) {
  // Applied from right to left: roll about z, then pitch about x, then yaw about y. `ToEuler`
  // relies on this order.
  return glm::angleAxis(Radians(angles.y), kUp) * glm::angleAxis(Radians(angles.x), kRight) *
         glm::angleAxis(Radians(angles.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = WrappedDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll turn about the same axis; all of it is called yaw.
  if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.f};
  return {pitch, WrappedDegrees(std::atan2(axes[2].x, axes[2].z)), WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(Radians(angle), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  Vec3 right = Normalized(Cross(up, forward));
  // Here `up` is zero or parallel to `forward`. If `forward` is vertical as well, `kRight` is
  // left.
  if (right == kZero) right = Normalized(Cross(kUp, forward));
  if (right == kZero) right = kRight;
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way.
  return glm::normalize(from * (1.f - t) + to * (glm::dot(from, to) < 0.f ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // The absolute value keeps the result within 0 to 180: a turn of 270 degrees reads as 90.
  return Degrees(2.f * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // Scaling each rotated axis means that a point is scaled first, then rotated, then moved.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
          Vec4(position, 1.f)};
}
