#pragma once

#include "content/city/city_map.h"
#include "game/world/highway/highway_controller.h"

/// Where things are on the highway. Its centre line is x = 0 and its asphalt y = 0.
namespace Content::Highway {

inline constexpr float kLaneWidth = 3.f;
/// The kerb's face; the rail stands behind it.
inline constexpr float kHalfWidth = 5.1f;

// A segment is made of stretches, and a stretch of rows that are a hair shorter than the city's.
inline constexpr int kSegments = 3;
inline constexpr int kStretchesPerSegment = 9;
inline constexpr int kRowsPerStretch = 3;
inline constexpr int kRowsPerSegment = kStretchesPerSegment * kRowsPerStretch;
inline constexpr float kSegmentLength = HighwayController::HIGHWAY_LENGTH;
inline constexpr float kStretchLength = kSegmentLength / kStretchesPerSegment;
inline constexpr float kRowLength = kSegmentLength / kRowsPerSegment;
inline constexpr int kLayByRow = 19;

/// The middle of a row, from the middle of its segment.
constexpr float RowZ(int row) { return (static_cast<float>(row) + 0.5f) * kRowLength - kSegmentLength / 2.f; }

// The rows of the city's scenery. Between them a road that never moves stands in for the segments.
inline constexpr int kTownNorthRow = -7;
inline constexpr int kTownSouthRow = 43;
inline constexpr float kTownNorthEdge = CityMap::PositionOf({0, kTownNorthRow}).z + kHalfTile;
inline constexpr float kTownSouthEdge = CityMap::PositionOf({0, kTownSouthRow}).z - kHalfTile;

// The tiles at which the car leaves the city and comes back.
inline constexpr RoadCoordinates kEntryTile{1, 1};
inline constexpr RoadCoordinates kReturnTile{1, 36};
/// The way onto the highway ends this far north of the entry tile.
inline constexpr float kMergeLength = 26.f;
inline constexpr Vec3 kStartPoint{0.f, 0.f, CityMap::PositionOf(kEntryTile).z + kMergeLength};

// The middles of the segments that are laid for the entry and for the exit. Each has a joint at the town's edge, and
// from the second the town is still behind the horizon.
inline constexpr Vec3 kEntryPoint{0.f, 0.f, kTownNorthEdge + 1.5f * kStretchLength};
inline constexpr Vec3 kExitPoint{0.f, 0.f, kTownSouthEdge - 2.5f * kStretchLength};

}  // namespace Content::Highway
