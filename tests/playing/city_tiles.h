#pragma once

#include <stdexcept>
#include <string>

#include "content/city/city_map.h"

/// Tiles that a test needs, looked up in the map by what they are, so that a new street moves them instead of breaking
/// the test. Of several that fit, each gives the one nearest to `near`, or the farthest with `Pick::Farthest`; when
/// none fits it throws, saying what the map lacks.
namespace CityTiles {

enum class Pick { Nearest, Farthest };

namespace Detail {

inline const Content::CityTile* TileAt(RoadCoordinates cell) { return Content::CityMap::Get().TileAt(cell); }

inline bool IsOpenStraight(const Content::CityTile* tile) {
  return tile && tile->shape == Content::CityTile::Shape::Straight && !tile->isGate;
}

/// "NS" for north and south.
inline std::string Sides(Direction sides) {
  std::string names;
  for (const Direction side : kCompass) {
    if (HasAll(sides, side)) names += NameOf(side);
  }
  return names;
}

/// Whether `count` open straights follow `cell` toward `heading`.
inline bool StraightsToward(RoadCoordinates cell, Direction heading, int count) {
  for (int step = 0; step < count; ++step) {
    cell = cell.GetCoordinatesWithShiftAtOne(heading);
    if (!IsOpenStraight(TileAt(cell))) return false;
  }
  return true;
}

template <typename Fits>
RoadCoordinates Find(RoadCoordinates near, Pick pick, const std::string& what, const Fits& fits) {
  const Content::CityTile* found = nullptr;
  float best = 0.f;
  for (const Content::CityTile& tile : Content::CityMap::Get().Tiles()) {
    if (!fits(tile)) continue;
    const float distance = Distance(tile.Position(), Content::CityMap::PositionOf(near));
    if (!found || (pick == Pick::Nearest ? distance < best : distance > best)) {
      found = &tile;
      best = distance;
    }
  }
  if (!found) throw std::runtime_error("the map has no " + what);
  return found->cell;
}

}  // namespace Detail

/// Any tile for which `fits` answers true; `what` names it when there is none.
template <typename Fits>
RoadCoordinates Matching(const std::string& what, const Fits& fits, RoadCoordinates near = Content::CityMap::kStartTile,
                         Pick pick = Pick::Nearest) {
  return Detail::Find(near, pick, what, fits);
}

/// A straight that runs toward `heading`, with so many open straights ahead of it and behind it. A tile with one
/// behind and one ahead takes new traffic.
inline RoadCoordinates Straight(Direction heading, int ahead, int behind = 0,
                                RoadCoordinates near = Content::CityMap::kStartTile, Pick pick = Pick::Nearest) {
  return Detail::Find(
      near, pick,
      fmt::format("straight heading {} with {} straights ahead and {} behind", NameOf(heading), ahead, behind),
      [&](const Content::CityTile& tile) {
        return Detail::IsOpenStraight(&tile) && HasAll(tile.exits, heading) &&
               Detail::StraightsToward(tile.cell, heading, ahead) &&
               Detail::StraightsToward(tile.cell, OppositeOf(heading), behind);
      });
}

/// A straight from which a car heading so meets no corner and no closed way for `tiles` tiles, junctions or not.
inline RoadCoordinates OpenLine(Direction heading, int tiles, RoadCoordinates near = Content::CityMap::kStartTile) {
  return Detail::Find(near, Pick::Nearest, fmt::format("street that goes on {} tiles {}", tiles, NameOf(heading)),
                      [&](const Content::CityTile& tile) {
                        RoadCoordinates cell = tile.cell;
                        for (int step = 0; step <= tiles; ++step, cell = cell.GetCoordinatesWithShiftAtOne(heading)) {
                          const Content::CityTile* on = Detail::TileAt(cell);
                          if (!on || on->shape == Content::CityTile::Shape::Corner || !HasAll(on->exits, heading))
                            return false;
                        }
                        return Detail::IsOpenStraight(&tile);
                      });
}

/// A junction open on all four sides, with at least so many straights in a row on its side `side`.
inline RoadCoordinates Crossing(Direction side, int straights, RoadCoordinates near = Content::CityMap::kStartTile) {
  return Detail::Find(near, Pick::Nearest,
                      fmt::format("junction open all round with {} straights to its {}", straights, NameOf(side)),
                      [&](const Content::CityTile& tile) {
                        return tile.shape == Content::CityTile::Shape::Junction &&
                               tile.exits == (Direction::N | Direction::E | Direction::S | Direction::W) &&
                               Detail::StraightsToward(tile.cell, side, straights);
                      });
}

/// The first junction with these exits that a car meets driving straight on from `from` toward `heading`.
inline RoadCoordinates NextJunction(RoadCoordinates from, Direction heading, Direction exits = Direction::None) {
  for (RoadCoordinates cell = from.GetCoordinatesWithShiftAtOne(heading);;
       cell = cell.GetCoordinatesWithShiftAtOne(heading)) {
    const Content::CityTile* tile = Detail::TileAt(cell);
    if (tile && tile->shape == Content::CityTile::Shape::Junction && HasAll(tile->exits, exits)) return cell;
    if (!tile || tile->shape == Content::CityTile::Shape::Corner || !HasAll(tile->exits, heading)) {
      throw std::runtime_error(fmt::format("the map has no junction open {} on the way {} from {}",
                                           Detail::Sides(exits | heading), NameOf(heading), from.ToString()));
    }
  }
}

/// The first open straight that a car meets driving on from `from` toward `heading`.
inline RoadCoordinates StraightAhead(RoadCoordinates from, Direction heading) {
  for (RoadCoordinates cell = from.GetCoordinatesWithShiftAtOne(heading);;
       cell = cell.GetCoordinatesWithShiftAtOne(heading)) {
    const Content::CityTile* tile = Detail::TileAt(cell);
    if (Detail::IsOpenStraight(tile)) return cell;
    if (!tile || tile->shape == Content::CityTile::Shape::Corner || !HasAll(tile->exits, heading))
      throw std::runtime_error(
          fmt::format("the map has no straight on the way {} from {}", NameOf(heading), from.ToString()));
  }
}

/// So many tiles on toward `heading`.
inline RoadCoordinates Beyond(RoadCoordinates cell, Direction heading, int tiles) {
  for (int step = 0; step < tiles; ++step) cell = cell.GetCoordinatesWithShiftAtOne(heading);
  return cell;
}

}  // namespace CityTiles
