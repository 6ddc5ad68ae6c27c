#pragma once

#include "engine/math/vector.h"

/// How the game is framed.
namespace Content::View {

// From the car.
inline constexpr Vec3 kCityOffset{0.f, 11.5f, -17.5f};
inline constexpr Vec3 kLookOffset{0.f, 0.f, 7.f};
inline constexpr Vec3 kHighwayOffset{0.f, 13.f, -17.f};

// In degrees.
inline constexpr float kRestingField = 40.f;
inline constexpr float kWidestField = 45.f;

inline constexpr float kNearPlane = 3.f;
inline constexpr float kFarPlane = 170.f;
inline constexpr float kFogStart = 70.f;
inline constexpr float kFogEnd = 160.f;

}  // namespace Content::View
