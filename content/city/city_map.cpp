#include "content/city/city_map.h"

#include <bit>
#include <limits>

#include "content/city/map_text.h"

namespace Content {
namespace {

constexpr int kCharactersPerCell = 3;
constexpr int kMapColumns = static_cast<int>(kMapText.front().size() + 1) / kCharactersPerCell;
constexpr int kMapRows = static_cast<int>(kMapText.size());

std::string_view TextAt(RoadCoordinates cell) {
  const int column = Clamp(cell.x - kMapTextTopLeft.x, 0, kMapColumns - 1);
  const int row = Clamp(cell.y - kMapTextTopLeft.y, 0, kMapRows - 1);
  return kMapText[row].substr(column * kCharactersPerCell, 2);
}

/// Row by row.
std::vector<RoadCoordinates> CellsWhere(const std::function<bool(RoadCoordinates)>& test) {
  std::vector<RoadCoordinates> cells;
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column) {
      const RoadCoordinates cell{kMapTextTopLeft.x + column, kMapTextTopLeft.y + row};
      if (test(cell)) cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<RoadCoordinates> CellsMarked(char mark) {
  return CellsWhere([mark](RoadCoordinates cell) { return CityMap::MarkAt(cell) == mark; });
}

bool IsStreet(RoadCoordinates cell) { return CityMap::LandAt(cell) == Land::Street; }
bool IsGate(RoadCoordinates cell) { return CityMap::MarkAt(cell) == '-'; }

CityDistricts DistrictsAround(RoadCoordinates cell) {
  CityDistricts districts{};
  for (const int y : {cell.y - 1, cell.y, cell.y + 1}) {
    for (const int x : {cell.x - 1, cell.x, cell.x + 1}) {
      const CityDistricts district = CityMap::DistrictOf(CityMap::LandAt({x, y}));
      if (district != CityDistricts::None) districts = districts | district;
    }
  }
  return districts == CityDistricts{} ? CityDistricts::None : districts;
}

CityTile TileOf(RoadCoordinates cell) {
  CityTile tile{.cell = cell, .districts = DistrictsAround(cell), .isGate = IsGate(cell)};
  if (tile.isGate) {
    tile.sides = Direction::E | Direction::W;
    return tile;
  }
  for (const Direction side : kCompass) {
    const RoadCoordinates neighbour = cell.GetCoordinatesWithShiftAtOne(side);
    if (!IsStreet(neighbour)) continue;
    tile.sides = tile.sides | side;
    if (!IsGate(neighbour)) tile.exits = tile.exits | side;
  }
  if (std::popcount(static_cast<unsigned>(tile.sides)) > 2) {
    tile.shape = CityTile::Shape::Junction;
  } else if (tile.RunsNorthSouth() && HasAny(tile.sides, Direction::E | Direction::W)) {
    tile.shape = CityTile::Shape::Corner;
  }
  return tile;
}

bool IsOpenStraight(const CityTile* tile) { return tile && tile->shape == CityTile::Shape::Straight && !tile->isGate; }

}  // namespace

const CityMap& CityMap::Get() {
  static const CityMap kMap;
  return kMap;
}

CityMap::CityMap() {
  for (const RoadCoordinates cell : CellsWhere(IsStreet)) _tiles.push_back(TileOf(cell));
  FindStops();
  FindLots();
  PlaceBenches();
}

Land CityMap::LandAt(RoadCoordinates cell) {
  const char letter = TextAt(cell).front();
  return std::string_view("=|+-").find(letter) == std::string_view::npos ? Land{letter} : Land::Street;
}

char CityMap::MarkAt(RoadCoordinates cell) { return TextAt(cell).back(); }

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
  const auto rank = [&](const CityTile& tile) {
    float nearest = std::numeric_limits<float>::max();
    if (!tile.isStop || tile.districts != district) return nearest;
    for (const RoadCoordinates landmark : landmarks) {
      nearest = std::min(nearest, Distance(PositionOf({tile.cell.x, tile.cell.y - kTilesAhead}), PositionOf(landmark)));
    }
    return nearest + (tile.RunsNorthSouth() ? 0.f : kTileSize * kTilesAhead);
  };
  return std::ranges::min_element(_tiles, {}, rank)->cell;
}

Direction CityMap::StreetSideOf(RoadCoordinates cell) const {
  for (const Direction side : {Direction::E, Direction::W, Direction::S, Direction::N}) {
    if (IsOpenStraight(TileAt(cell.GetCoordinatesWithShiftAtOne(side)))) return side;
  }
  return Direction::None;
}

void CityMap::FindStops() {
  for (CityTile& tile : _tiles) {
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
          .district = DistrictOf(LandAt(cell))};
}

void CityMap::FindLots() {
  for (const RoadCoordinates cell : CellsMarked('F')) _fireLots.push_back(LotAt(cell));

  std::vector<RoadCoordinates> front = CellsMarked('P');
  const std::size_t cellCount = front.size();
  std::erase_if(front, [this](RoadCoordinates cell) { return StreetSideOf(cell) == Direction::None; });
  _plaza = LotAt(front.at(front.size() / 2));
  _plaza.size *= Vec2(front.size(), cellCount / front.size());
  _plaza.position -= VectorOf(_plaza.facing) * (_plaza.size.y / 2 - kHalfTile);
}

void CityMap::PlaceBenches() {
  constexpr float kBenchOffset = 5.3f;
  constexpr std::array kStrolling{Land::Beach, Land::Park, Land::OldTown, Land::BusinessCentre, Land::Cottages};
  for (const CityTile& tile : _tiles) {
    if (!IsOpenStraight(&tile) || tile.isStop) continue;
    const Direction heading = tile.RunsNorthSouth() ? Direction::N : Direction::E;
    const Direction side = (tile.cell.x + tile.cell.y) % 2 == 0 ? RightOf(heading) : LeftOf(heading);
    const RoadCoordinates behind = tile.cell.GetCoordinatesWithShiftAtOne(side);
    if (std::ranges::count(kStrolling, LandAt(behind)) == 0 || MarkAt(behind) == 'F' || MarkAt(behind) == 'P') continue;
    _benches.push_back({.position = tile.Position() + VectorOf(side) * kBenchOffset + kUp * kGroundHeight,
                        .facing = OppositeOf(side),
                        .road = tile.cell});
  }
}

}  // namespace Content
