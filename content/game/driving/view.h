#pragma once

#include "engine/math/vector.h"

/// How the game is framed.
namespace Content::View {

// From the car.
inline constexpr Vec3 kCityOffset{0.f, 14.5f, -24.5f};
inline constexpr Vec3 kLookOffset{0.f, 0.f, 11.f};
inline constexpr Vec3 kHighwayOffset{0.f, 17.f, -25.f};

// In degrees.
inline constexpr float kRestingField = 33.f;
inline constexpr float kWidestField = 38.f;

/// Far enough out to drop a tower that comes between the camera and the car in a turn.
inline constexpr float kNearPlane = 12.f;
inline constexpr float kFarPlane = 145.f;
inline constexpr float kFogStart = 90.f;
inline constexpr float kFogEnd = 135.f;

}  // namespace Content::View
