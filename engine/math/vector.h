#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

// Space is left-handed: x east, y up, z north. Angles are in degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0.f, 0.f, 0.f};
inline constexpr Vec3 kOne{1.f, 1.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Length(Vec3 vector) { return glm::length(vector); }
inline float SquaredLength(Vec3 vector) { return glm::dot(vector, vector); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Closer than 1e-5.
inline bool Approximately(Vec3 a, Vec3 b) { return SquaredLength(a - b) < 1e-10f; }

/// Never passes the target. A negative step moves away from it.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// One step of a critically damped spring that reaches the target in about `smoothTime`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// From 0 to 180; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);

/// Roll about z, then pitch about x (positive looks down), then yaw about y (positive is clockwise from above).
Quat Euler(Vec3 angles);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3{pitch, yaw, roll}); }

/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float angle, Vec3 axis);

/// Turns +z to `forward`. No rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Both take the short way round and clamp `t`.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
