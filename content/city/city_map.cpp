/*
 * Reads the city's text map into street tiles and works out from them where the stops, the lots,
 * the plaza and the benches are. All of it happens in the constructor, which throws at the first
 * broken rule, so a finished CityMap is a valid one and is only read afterwards. The order there
 * matters: every step looks tiles up, so these come first, and both CheckStops and PlaceBenches
 * need the stops that FindStops marks. The free functions take the text as an argument, which lets
 * a map of any text and the static lookups on the city's own text share them.
 */
#include "content/city/city_map.h"

#include <bit>
#include <limits>
#include <set>

#include "content/city/map_text.h"

namespace Content {
namespace {

// Two characters and a separator. The last cell of a row has no separator, so ColumnsOf adds one
// before dividing: 5 characters make (5 + 1) / 3 = 2 columns. The first row speaks for all, so the
// rows must be equally long.
constexpr int kCharactersPerCell = 3;
constexpr MapText kCityText{kMapText, kMapTextTopLeft};

int ColumnsOf(const MapText& text) { return static_cast<int>(text.rows.front().size() + 1) / kCharactersPerCell; }
int RowsOf(const MapText& text) { return static_cast<int>(text.rows.size()); }

// A cell outside the text reads as the nearest one on its edge, so land goes on for ever in all
// directions. A street in an outermost cell therefore seems to continue too, which CheckStreets
// catches. The text must have at least one cell.
std::string_view TextAt(const MapText& text, RoadCoordinates cell) {
  const int column = Clamp(cell.x - text.topLeft.x, 0, ColumnsOf(text) - 1);
  const int row = Clamp(cell.y - text.topLeft.y, 0, RowsOf(text) - 1);
  return text.rows[row].substr(column * kCharactersPerCell, 2);
}

Land LandOf(std::string_view cellText) {
  const char letter = cellText.front();
  // Four characters stand for a street. Any other is taken as a Land as it is, even one without a
  // name in the enum, which then belongs to no district.
  return std::string_view("=|+-").find(letter) == std::string_view::npos ? Land{letter} : Land::Street;
}

/// Row by row.
std::vector<RoadCoordinates> CellsWhere(const MapText& text, const std::function<bool(RoadCoordinates)>& test) {
  std::vector<RoadCoordinates> cells;
  // TileAt's binary search relies on this order, north to south and then west to east.
  for (int row = 0; row < RowsOf(text); ++row) {
    for (int column = 0; column < ColumnsOf(text); ++column) {
      const RoadCoordinates cell{text.topLeft.x + column, text.topLeft.y + row};
      if (test(cell)) cells.push_back(cell);
    }
  }
  return cells;
}

bool IsStreet(const MapText& text, RoadCoordinates cell) { return LandOf(TextAt(text, cell)) == Land::Street; }
// Looks at the second character only, so the answer means something only for a cell already known
// to be a street.
bool IsGate(const MapText& text, RoadCoordinates cell) { return TextAt(text, cell).back() == '-'; }

CityDistricts DistrictsAround(const MapText& text, RoadCoordinates cell) {
  // Starts from the empty value instead of None and skips None below, so that None is never
  // combined with a real district. It is returned only when none of the nine cells has one.
  CityDistricts districts{};
  for (const int y : {cell.y - 1, cell.y, cell.y + 1}) {
    for (const int x : {cell.x - 1, cell.x, cell.x + 1}) {
      const CityDistricts district = CityMap::DistrictOf(LandOf(TextAt(text, {x, y})));
      if (district != CityDistricts::None) districts = districts | district;
    }
  }
  return districts == CityDistricts{} ? CityDistricts::None : districts;
}

CityTile TileOf(const MapText& text, RoadCoordinates cell) {
  CityTile tile{.cell = cell, .districts = DistrictsAround(text, cell), .isGate = IsGate(text, cell)};
  // A gate gets its sides without a look at its neighbours and keeps no exits, which is what
  // closes it to StepsFrom.
  if (tile.isGate) {
    tile.sides = Direction::E | Direction::W;
    return tile;
  }
  for (const Direction side : kCompass) {
    const RoadCoordinates neighbour = cell.GetCoordinatesWithShiftAtOne(side);
    if (!IsStreet(text, neighbour)) continue;
    tile.sides = tile.sides | side;
    if (!IsGate(text, neighbour)) tile.exits = tile.exits | side;
  }
  // Sides decide the shape, so a junction stays one when a closed gate takes away an exit. A tile
  // with fewer than two sides stays a straight here and is refused later by CheckStreets.
  if (std::popcount(static_cast<unsigned>(tile.sides)) > 2) {
    tile.shape = CityTile::Shape::Junction;
  } else if (tile.RunsNorthSouth() && HasAny(tile.sides, Direction::E | Direction::W)) {
    tile.shape = CityTile::Shape::Corner;
  }
  return tile;
}

// Accepts null, so that a result of TileAt can be passed in unchecked.
bool IsOpenStraight(const CityTile* tile) { return tile && tile->shape == CityTile::Shape::Straight && !tile->isGate; }

/// The rule's words are those of the content guide.
[[noreturn]] void Broken(std::string_view rule, RoadCoordinates cell) {
  throw BrokenMapRule(rule, "at " + cell.ToString());
}
[[noreturn]] void Broken(std::string_view rule, const std::string& where) { throw BrokenMapRule(rule, where); }

}  // namespace

// `where` stands in the middle of the sentence, so it must read on from "a rule", as "in its
// streets" does.
BrokenMapRule::BrokenMapRule(std::string_view rule, const std::string& where)
    : std::runtime_error(fmt::format("The city's map breaks a rule {}: {}", where, rule)) {}

const CityMap& CityMap::Get() {
  // A static whose constructor throws stays uninitialised, so the next call builds the map again
  // and throws again.
  static const CityMap kMap(kCityText);
  return kMap;
}

CityMap::CityMap(MapText text) : _text(text) {
  for (const RoadCoordinates cell : CellsWhere(_text, [this](RoadCoordinates cell) { return IsStreet(_text, cell); }))
    _tiles.push_back(TileOf(_text, cell));
  CheckStreets();
  CheckGates();
  FindStops();
  CheckStops();
  FindLots();
  PlaceBenches();
}

// Reads the constant text without going through Get, so it neither builds nor checks the map.
Land CityMap::LandAt(RoadCoordinates cell) { return LandOf(TextAt(kCityText, cell)); }

char CityMap::MarkAt(RoadCoordinates cell) { return TextAt(kCityText, cell).back(); }

Land CityMap::LandIn(RoadCoordinates cell) const { return LandOf(TextAt(_text, cell)); }

char CityMap::MarkIn(RoadCoordinates cell) const { return TextAt(_text, cell).back(); }

std::vector<RoadCoordinates> CityMap::CellsMarked(char mark) const {
  return CellsWhere(_text, [this, mark](RoadCoordinates cell) { return MarkIn(cell) == mark; });
}

CityDistricts CityMap::DistrictOf(Land land) {
  switch (land) {
    case Land::Farm: return CityDistricts::Farm;
    case Land::Cottages: return CityDistricts::Cottages;
    case Land::Beach: return CityDistricts::Beach;
    case Land::Park: return CityDistricts::Park;
    case Land::OldTown: return CityDistricts::OldTown;
    case Land::BusinessCentre: return CityDistricts::BusinessCenter;
    case Land::Industry: return CityDistricts::Industrial;
    case Land::BuildingSite: return CityDistricts::Building;
    case Land::Port: return CityDistricts::Port;
    default: return CityDistricts::None;
  }
}

const CityTile* CityMap::TileAt(RoadCoordinates cell) const {
  const auto readingOrder = [](RoadCoordinates place) { return std::pair(place.y, place.x); };
  // Finds the first tile not before the cell in reading order. In a gap that is some later tile,
  // or the end, hence the comparison that follows. The pointer leads into _tiles, whose size no
  // longer changes once the constructor has filled it.
  const auto found = std::ranges::lower_bound(_tiles, readingOrder(cell), {},
                                              [&](const CityTile& tile) { return readingOrder(tile.cell); });
  return found != _tiles.end() && found->cell == cell ? &*found : nullptr;
}

std::vector<RoadCoordinates> CityMap::Stops() const {
  std::vector<RoadCoordinates> stops;
  for (const CityTile& tile : _tiles) {
    if (tile.isStop) stops.push_back(tile.cell);
  }
  return stops;
}

RoadCoordinates CityMap::StopIn(CityDistricts district) const {
  constexpr int kTilesAhead = 3;
  const std::vector<RoadCoordinates> landmarks = CellsMarked('1');
  // The lowest rank wins. It measures from a point three tiles north of the stop to the nearest
  // landmark: one that stands exactly there gives 0 on a street running north and south, and three
  // tiles' length on one running east and west. A stop that also touches another district is out,
  // because the districts must be equal.
  const auto rank = [&](const CityTile& tile) {
    float nearest = std::numeric_limits<float>::max();
    if (!tile.isStop || tile.districts != district) return nearest;
    for (const RoadCoordinates landmark : landmarks) {
      nearest = std::min(nearest, Distance(PositionOf({tile.cell.x, tile.cell.y - kTilesAhead}), PositionOf(landmark)));
    }
    return nearest + (tile.RunsNorthSouth() ? 0.f : kTileSize * kTilesAhead);
  };
  // When no tile qualifies all ranks are equal and the first tile comes back, which need not be a
  // stop. CheckStops tests for that.
  return std::ranges::min_element(_tiles, {}, rank)->cell;
}

Direction CityMap::StreetSideOf(RoadCoordinates cell) const {
  // The order settles which street a cell faces when it has several: east first, north last.
  for (const Direction side : {Direction::E, Direction::W, Direction::S, Direction::N}) {
    if (IsOpenStraight(TileAt(cell.GetCoordinatesWithShiftAtOne(side)))) return side;
  }
  return Direction::None;
}

std::vector<int> CityMap::StepsFrom(RoadCoordinates first) const {
  // A breadth-first search. Zero means not reached, which is why the first tile counts as 1, its
  // neighbours as 2 and so on.
  std::vector<int> steps(_tiles.size(), 0);
  const CityTile* start = TileAt(first);
  if (!start) return steps;
  std::vector<const CityTile*> queue{start};
  steps[IndexOf(*start)] = 1;
  // The queue grows inside the loop and nothing is taken off it, so it is walked by index; an
  // iterator would not survive push_back.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const Direction side : kCompass) {
      const CityTile* next = TileAt(queue[i]->cell.GetCoordinatesWithShiftAtOne(side));
      if (!HasAll(queue[i]->exits, side) || !next || steps[IndexOf(*next)] != 0) continue;
      steps[IndexOf(*next)] = steps[IndexOf(*queue[i])] + 1;
      queue.push_back(next);
    }
  }
  return steps;
}

void CityMap::CheckStreets() const {
  constexpr int kFirstRow = 1;
  constexpr int kLastRow = 36;
  constexpr int kFirstColumn = 3;
  constexpr int kLeastJunctions = 10;
  const CityTile* start = TileAt(kStartTile);
  if (!start || start->shape != CityTile::Shape::Straight || !HasAll(start->exits, kStartHeading))
    Broken("the start, CityMap::kStartTile, is a straight heading north", kStartTile);
  const std::vector<int> steps = StepsFrom(kStartTile);
  int junctions = 0;
  for (const CityTile& tile : _tiles) {
    // Gates have no exits and are never reached, so they would fail the rules below. CheckGates
    // deals with them.
    if (tile.isGate) continue;
    if (tile.cell.y < kFirstRow || tile.cell.y > kLastRow || tile.cell.x < kFirstColumn)
      Broken("the streets lie in rows 1 to 36 and east of the highway's corridor (:)", tile.cell);
    for (const Direction side : kCompass) {
      // TileOf takes a street at the edge of the text to go on, as TextAt repeats the outermost
      // cell. No tile exists out there, and that gives it away.
      if (HasAll(tile.sides, side) && !TileAt(tile.cell.GetCoordinatesWithShiftAtOne(side)))
        Broken("no street runs off the edge of the text", tile.cell);
    }
    if (std::popcount(static_cast<unsigned>(tile.exits)) < 2) Broken("no street ends blind", tile.cell);
    if (steps[IndexOf(tile)] == 0) Broken("every street is reached from the start, CityMap::kStartTile", tile.cell);
    // Counts open exits, so a junction that a gate leaves with two does not help to reach the
    // minimum.
    junctions += std::popcount(static_cast<unsigned>(tile.exits)) > 2;
    if (tile.shape == CityTile::Shape::Straight) continue;
    for (const Direction side : kCompass) {
      if (!HasAll(tile.exits, side)) continue;
      const RoadCoordinates next = tile.cell.GetCoordinatesWithShiftAtOne(side);
      // Looks at the next two tiles beyond each open exit of a corner or junction. The end of the
      // text gives null, which fails as well.
      if (!IsOpenStraight(TileAt(next)) || !IsOpenStraight(TileAt(next.GetCoordinatesWithShiftAtOne(side))))
        Broken("between two junctions or corners there are at least two straight tiles", tile.cell);
    }
  }
  if (junctions < kLeastJunctions) Broken("there are at least ten junctions", "in its streets");
  for (int row = 0; row < RowsOf(_text); ++row) {
    const RoadCoordinates cell{0, _text.topLeft.y + row};
    if (LandIn(cell) != Land::Highway) Broken("the highway's corridor (:) stays free from north to south", cell);
  }
}

void CityMap::CheckGates() const {
  constexpr std::string_view kRule =
      "the gates (--) stay where they are, closed, at the west end of rows 1 and 36, each beside a junction that leads "
      "east and into the city";
  std::vector<RoadCoordinates> gates;
  // Each gate row is paired with the way into the city: south from row 1, north from row 36.
  for (const auto& [row, inward] : {std::pair(1, Direction::S), std::pair(36, Direction::N)}) {
    for (const int column : {1, 2}) {
      const CityTile* gate = TileAt({column, row});
      if (!gate || !gate->isGate) Broken(kRule, RoadCoordinates{column, row});
      gates.push_back(gate->cell);
    }
    const CityTile* junction = TileAt({3, row});
    // The exits must match exactly. The junction's third side, toward the gate, is not among them
    // because TileOf leaves out sides that lead to a gate.
    if (!junction || junction->shape != CityTile::Shape::Junction || junction->exits != (Direction::E | inward))
      Broken(kRule, RoadCoordinates{3, row});
  }
  // The gates expected have been found; this refuses any others.
  for (const CityTile& tile : _tiles) {
    if (tile.isGate && std::ranges::count(gates, tile.cell) == 0) Broken(kRule, tile.cell);
  }
}

void CityMap::CheckStops() const {
  constexpr float kTaxiSpeed = 14.25f;
  constexpr float kLongestRide = 45.f;
  constexpr float kFarthestAtLeast = 200.f;
  constexpr std::size_t kLeastStops = 30;
  const std::vector<RoadCoordinates> stops = Stops();
  if (stops.size() < kLeastStops) Broken("there are at least thirty stops", "in its streets");
  for (const RoadCoordinates stop : stops) {
    const std::vector<int> steps = StepsFrom(stop);
    float farthest = 0.f;
    for (const RoadCoordinates other : stops) {
      farthest = std::max(farthest, Distance(PositionOf(stop), PositionOf(other)));
      // The limit is 14.25 * 45 = 641.25 units of road. Steps include the first tile, so a ride of
      // n tiles is counted as n + 1 and the estimate errs on the long side. A zero for an
      // unreached stop would pass, but CheckStreets has already made sure that the streets hang
      // together.
      if (static_cast<float>(steps[IndexOf(*TileAt(other))] * kTileSize) / kTaxiSpeed >= kLongestRide) {
        Broken("each stop can be reached from every other in under 45 seconds at a taxi's speed",
               "at " + stop.ToString() + " for " + other.ToString());
      }
    }
    if (farthest < kFarthestAtLeast) Broken("every stop has another at least 200 units away", stop);
  }
  for (const CityDistricts district : kDistricts) {
    const CityTile& best = *TileAt(StopIn(district));
    if (!best.isStop || best.districts != district) {
      // The string must have a letter for each of kDistricts, since the result is dereferenced
      // without a test.
      const auto letter = std::ranges::find_if(std::string_view("fcbpotish"),
                                               [&](char each) { return DistrictOf(Land{each}) == district; });
      Broken("every district keeps a stop with only its own land round it: the middle of five straights in a row",
             fmt::format("in the land '{}'", *letter));
    }
  }
}

void CityMap::FindStops() {
  for (CityTile& tile : _tiles) {
    // Tests two tiles either way along the street and the tile itself. Of seven straights in rows
    // 10 to 16, rows 12, 13 and 14 become stops.
    tile.isStop = std::ranges::all_of(std::array{-2, -1, 0, 1, 2}, [&](int steps) {
      const auto [x, y] = tile.cell;
      return IsOpenStraight(tile.RunsNorthSouth() ? TileAt({x, y + steps}) : TileAt({x + steps, y}));
    });
  }
}

Lot CityMap::LotAt(RoadCoordinates cell) const {
  const Direction facing = StreetSideOf(cell);
  return {.position = PositionOf(cell) + kUp * kGroundHeight,
          .size = Vec2(kTileSize),
          .facing = facing,
          .road = cell.GetCoordinatesWithShiftAtOne(facing),
          .district = DistrictOf(LandIn(cell))};
}

void CityMap::FindLots() {
  constexpr std::string_view kSeenRule =
      "a house that can burn (F) and the bank's plaza (P) face a straight, and across that street the next two cells "
      "are _ (or sea), so that the camera sees them";
  // For a lot at {10, 20} that faces east, the street is {11, 20} and the cells that must be free
  // are {12, 20} and {13, 20}. Sea is accepted only in the second.
  const auto check = [&](const Lot& lot, RoadCoordinates cell) {
    if (lot.facing == Direction::None || !IsOpenStraight(TileAt(lot.road))) Broken(kSeenRule, cell);
    const RoadCoordinates across = lot.road.GetCoordinatesWithShiftAtOne(lot.facing);
    const RoadCoordinates beyond = across.GetCoordinatesWithShiftAtOne(lot.facing);
    if (MarkIn(across) != '_' || (MarkIn(beyond) != '_' && LandIn(beyond) != Land::Sea)) Broken(kSeenRule, cell);
  };
  std::set<CityDistricts> districts;
  std::set<Direction> facings;
  for (const RoadCoordinates cell : CellsMarked('F')) {
    check(_fireLots.emplace_back(LotAt(cell)), cell);
    districts.insert(_fireLots.back().district);
    facings.insert(_fireLots.back().facing);
  }
  if (districts.size() < 6 || facings.size() < 4)
    Broken("the Fs lie in at least six districts and face all four ways", "in its houses that can burn");

  std::vector<RoadCoordinates> front = CellsMarked('P');
  if (front.empty()) Broken(kSeenRule, "in the bank's plaza, which has no P");
  const std::size_t cellCount = front.size();
  // Keeps the cells that touch a straight; the others are the rows behind them. The total must be
  // a multiple of what is left: 6 cells with 3 on the street make a plaza 3 wide and 2 deep.
  std::erase_if(front, [this](RoadCoordinates cell) { return StreetSideOf(cell) == Direction::None; });
  if (front.empty() || cellCount % front.size() != 0) Broken(kSeenRule, "at " + CellsMarked('P').front().ToString());
  const RoadCoordinates middle = front[front.size() / 2];
  _plaza = LotAt(middle);
  check(_plaza, middle);
  _plaza.size *= Vec2(front.size(), cellCount / front.size());
  // LotAt put the middle in the front row. A plaza two cells deep has to move half a tile away
  // from the street, and one of a single cell not at all.
  _plaza.position -= VectorOf(_plaza.facing) * (_plaza.size.y / 2 - kHalfTile);
}

void CityMap::PlaceBenches() {
  constexpr float kBenchOffset = 5.3f;
  constexpr std::array kStrolling{Land::Beach, Land::Park, Land::OldTown, Land::BusinessCentre, Land::Cottages};
  for (const CityTile& tile : _tiles) {
    if (!IsOpenStraight(&tile) || tile.isStop) continue;
    const Direction heading = tile.RunsNorthSouth() ? Direction::N : Direction::E;
    // Neighbouring tiles of a street differ by one in the sum, so the benches change sides from
    // tile to tile: {9, 21} is even and takes the right, {9, 22} the left.
    const Direction side = (tile.cell.x + tile.cell.y) % 2 == 0 ? RightOf(heading) : LeftOf(heading);
    const RoadCoordinates behind = tile.cell.GetCoordinatesWithShiftAtOne(side);
    // The land behind the bench decides, and cells of a fire lot or the plaza are left free.
    if (std::ranges::count(kStrolling, LandIn(behind)) == 0 || MarkIn(behind) == 'F' || MarkIn(behind) == 'P') continue;
    _benches.push_back({.position = tile.Position() + VectorOf(side) * kBenchOffset + kUp * kGroundHeight,
                        .facing = OppositeOf(side),
                        .road = tile.cell});
  }
}

}  // namespace Content
