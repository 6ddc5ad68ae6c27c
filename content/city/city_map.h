#pragma once

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/driving/roads/city_districts.h"
#include "game/driving/roads/road_coordinates.h"

namespace Content {

// The cross-section of a street, from its centre line. The asphalt is at y = 0.
inline constexpr float kLaneOffset = 2.f;
inline constexpr float kKerbOffset = 3.4f;
/// Where people walk. Lamps, trees and benches stand further out, and never at the middle of a stop's edge.
inline constexpr float kWalkOffset = 4.f;
inline constexpr float kHalfTile = kTileSize / 2.f;
/// Of the pavements and of all level land.
inline constexpr float kGroundHeight = 0.15f;

/// Each is its letter on the map.
enum class Land : char {
  Farm = 'f',
  Cottages = 'c',
  Beach = 'b',
  Park = 'p',
  OldTown = 'o',
  BusinessCentre = 't',
  Industry = 'i',
  BuildingSite = 's',
  Port = 'h',
  Woods = 'w',
  Sea = '~',
  Highway = ':',
  Street = '+',
};

struct CityTile {
  enum class Shape { Straight, Corner, Junction };

  Vec3 Position() const;
  bool RunsNorthSouth() const { return HasAny(sides, Direction::N | Direction::S); }

  RoadCoordinates cell;
  Shape shape = Shape::Straight;
  /// As the scene starts: none on a gate, and none toward one.
  Direction exits = Direction::None;
  /// Where the asphalt goes on: the exits with the gates open.
  Direction sides = Direction::None;
  CityDistricts districts = CityDistricts::None;
  bool isGate = false;
  /// The middle of five straights.
  bool isStop = false;
};

/// A piece of land beside a street that the scenery leaves free.
struct Lot {
  /// In the lot's own space +z leads to the street, whose pavement begins at half the depth.
  Vec3 ToWorld(Vec3 local) const { return position + Euler(0.f, YawOf(facing), 0.f) * local; }

  /// Its middle, on the ground.
  Vec3 position;
  /// Along the street, and away from it.
  Vec2 size;
  /// From the lot toward the street.
  Direction facing = Direction::None;
  /// The straight tile before its middle.
  RoadCoordinates road;
  CityDistricts district = CityDistricts::None;
};

struct Seat {
  /// Of a bench's seat above the pavement.
  static constexpr float kHeight = 0.55f;

  /// On the pavement, under the middle of the bench.
  Vec3 position;
  Direction facing = Direction::None;
  RoadCoordinates road;
};

/// A city drawn as `map_text.h` draws it, two characters to a cell, and the cell of its first character.
struct MapText {
  std::span<const std::string_view> rows;
  RoadCoordinates topLeft;
};

/// A rule of the map that the text breaks: the rule as the content guide gives it, and where.
class BrokenMapRule : public std::runtime_error {
 public:
  BrokenMapRule(std::string_view rule, const std::string& where);
};

/// What follows from the map's text. Everything that needs to know the city's layout asks here.
class CityMap {
 public:
  /// In the middle of the old town.
  static constexpr RoadCoordinates kStartTile{9, 20};
  static constexpr Direction kStartHeading = Direction::N;

  /// The city's own map. The first call throws `BrokenMapRule` when it breaks a rule, and so does every later one.
  static const CityMap& Get();
  /// Any map; it throws `BrokenMapRule` for the first rule that the text breaks, before anything relies on it.
  explicit CityMap(MapText text);

  /// The middle of a cell, at y = 0. Column 0 is the highway's centre line. The city lies far north of the origin, so
  /// that not even the highway's southern approach shows it.
  static constexpr Vec3 PositionOf(RoadCoordinates cell) {
    return {static_cast<float>(cell.x * kTileSize), 0.f, static_cast<float>((100 - cell.y) * kTileSize)};
  }

  /// For any cell of the city's own map, however far out.
  static Land LandAt(RoadCoordinates cell);
  /// The second character of a cell on the city's own map.
  static char MarkAt(RoadCoordinates cell);
  /// `None` for woods, sea and streets.
  static CityDistricts DistrictOf(Land land);

  /// Row by row from the north, each from the west.
  const std::vector<CityTile>& Tiles() const { return _tiles; }
  /// Null where there is no street.
  const CityTile* TileAt(RoadCoordinates cell) const;
  std::vector<RoadCoordinates> Stops() const;
  /// The stop that shows the district best: with nothing else round it, and its landmark ahead when heading north.
  RoadCoordinates StopIn(CityDistricts district) const;
  /// The side on which a cell of land has a straight street, or `None`.
  Direction StreetSideOf(RoadCoordinates cell) const;

  /// One cell each, in different districts. Across the street nothing is taller than a car for two cells.
  const std::vector<Lot>& FireLots() const { return _fireLots; }
  /// Three cells by two, paved, with the same free view.
  const Lot& Plaza() const { return _plaza; }
  const std::vector<Seat>& Benches() const { return _benches; }

 private:
  Land LandIn(RoadCoordinates cell) const;
  char MarkIn(RoadCoordinates cell) const;
  std::vector<RoadCoordinates> CellsMarked(char mark) const;

  void CheckStreets() const;
  void CheckGates() const;
  void FindStops();
  void CheckStops() const;
  void FindLots();
  void PlaceBenches();
  Lot LotAt(RoadCoordinates cell) const;
  /// Steps along open exits from `first` to every tile that can be reached; the first tile counts as one.
  std::vector<int> StepsFrom(RoadCoordinates first) const;
  std::size_t IndexOf(const CityTile& tile) const { return static_cast<std::size_t>(&tile - _tiles.data()); }

  MapText _text;
  std::vector<CityTile> _tiles;
  std::vector<Lot> _fireLots;
  Lot _plaza;
  std::vector<Seat> _benches;
};

inline Vec3 CityTile::Position() const { return CityMap::PositionOf(cell); }

}  // namespace Content
