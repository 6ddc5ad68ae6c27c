#pragma once

#include <array>
#include <string_view>

#include "engine/math/vector.h"

/// Compass bits. A heading is one of them, a tile's exits are several. North is +z and east is +x.
enum class Direction { None = 0, N = 1, E = 2, S = 4, W = 8 };

/// Clockwise from the north: the order in which the sides of a tile are looked at.
inline constexpr std::array kCompass{Direction::N, Direction::E, Direction::S, Direction::W};

constexpr Direction operator|(Direction a, Direction b) { return Direction{static_cast<int>(a) | static_cast<int>(b)}; }
constexpr Direction operator&(Direction a, Direction b) { return Direction{static_cast<int>(a) & static_cast<int>(b)}; }
constexpr Direction operator^(Direction a, Direction b) { return Direction{static_cast<int>(a) ^ static_cast<int>(b)}; }
constexpr Direction operator~(Direction a) { return Direction{~static_cast<int>(a) & 15}; }

/// Whether every bit of `wanted` is in `set`; `None` always is.
constexpr bool HasAll(Direction set, Direction wanted) { return (set & wanted) == wanted; }
constexpr bool HasAny(Direction set, Direction wanted) { return (set & wanted) != Direction::None; }

constexpr bool IsNorthOrSouth(Direction heading) { return heading == Direction::N || heading == Direction::S; }

/// The world axis that runs across a heading: 0 for x, 2 for z.
constexpr int SideAxisOf(Direction heading) { return IsNorthOrSouth(heading) ? 0 : 2; }

/// A side's place in `kCompass`; 0 for anything that is not one side.
constexpr std::size_t SlotOf(Direction side) {
  return side == Direction::E ? 1 : side == Direction::S ? 2 : side == Direction::W ? 3 : 0;
}

constexpr Direction RightOf(Direction heading) {
  return heading == Direction::W ? Direction::N : Direction{static_cast<int>(heading) * 2};
}

constexpr Direction LeftOf(Direction heading) {
  return heading == Direction::N ? Direction::W : Direction{static_cast<int>(heading) / 2};
}

/// East for anything that is not one side.
constexpr Direction OppositeOf(Direction heading) {
  switch (heading) {
    case Direction::N: return Direction::S;
    case Direction::S: return Direction::N;
    case Direction::E: return Direction::W;
    default: return Direction::E;
  }
}

/// In degrees, clockwise from the north.
constexpr float YawOf(Direction heading) { return 90.f * static_cast<float>(SlotOf(heading)); }

constexpr Vec3 VectorOf(Direction heading) {
  return std::array{kForward, kRight, Vec3{0.f, 0.f, -1.f}, Vec3{-1.f, 0.f, 0.f}}[SlotOf(heading)];
}

/// The member's name; "None" for a set of several sides too.
constexpr std::string_view NameOf(Direction side) {
  return kCompass[SlotOf(side)] == side ? std::string_view("NESW").substr(SlotOf(side), 1) : "None";
}
