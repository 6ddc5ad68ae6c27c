#pragma once

#include "engine/math/vector.h"

/// How every rescue is staged, in the house's own space: the origin is on the ground under the middle of its front,
/// and +z leads to the street.
namespace Content::Fire::Site {

/// From the middle of the lot.
inline constexpr float kFrontOffset = 4.4f;
/// In the near lane.
inline constexpr Vec3 kParkingPoint{0.f, 0.f, 5.9f};
/// Clear of the truck and its rescued animals, and of the speedometer that comes back while the house is in view.
inline constexpr Vec3 kMascotPoint{-6.6f, 0.f, 3.2f};
/// A window's own origin, where its animal stands, is so far out on its sill.
inline constexpr float kSillReach = 0.55f;

/// Across the street and a little to one side, so that the ladder is not seen end on.
inline constexpr Vec3 kCameraPoint{-8.5f, 11.f, 30.5f};
inline constexpr Vec3 kLookPoint{0.f, 5.4f, 0.f};
/// Beyond the near plane, and in front of all who stand in the street.
inline constexpr float kHoseDepth = 21.5f;

}  // namespace Content::Fire::Site
