#pragma once

#include <algorithm>
#include <cmath>

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180.f); }
constexpr float Degrees(float radians) { return radians * (180.f / kPi); }

/// Unlike `std::clamp` it accepts crossed bounds; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}

/// 1 for zero too.
constexpr float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }

inline float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0.f && wrapped < length ? wrapped : 0.f;
}

/// Runs from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2.f * length) - length); }

/// The shortest turn between two angles, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360.f);
  return turn > 180.f ? turn - 360.f : turn;
}

inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}
