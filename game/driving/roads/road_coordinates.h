#pragma once

#include <string>

#include "game/driving/roads/direction.h"

/// The side of a road tile, in world units.
inline constexpr int kTileSize = 12;

/// A cell of the road grid: x counts from west to east, y from north to south. Tiles start at (1, 1), so (0, 0) stands
/// for "no tile".
struct RoadCoordinates {
  static constexpr RoadCoordinates zero() { return {}; }

  /// The neighbouring cell; this one for anything that is not one side.
  constexpr RoadCoordinates GetCoordinatesWithShiftAtOne(Direction side) const {
    return {x + (side == Direction::E) - (side == Direction::W), y + (side == Direction::S) - (side == Direction::N)};
  }

  /// `None` unless `other` is another cell of the same row or column.
  constexpr Direction DirectionTo(RoadCoordinates other) const {
    if (x == other.x && y != other.y) return other.y < y ? Direction::N : Direction::S;
    if (y == other.y && x != other.x) return other.x < x ? Direction::W : Direction::E;
    return Direction::None;
  }

  constexpr int GetHashCode() const { return x ^ y; }
  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
  constexpr bool operator==(const RoadCoordinates&) const = default;

  int x = 0;
  int y = 0;
};
