/*
 * Checks the city's text map as the game parses it: the street network, the gates and highway, the
 * stops for missions and the lots for fires. Most checks read the one shared map, walking from
 * cell to neighbouring cell; distances along streets come from a breadth-first search over open
 * exits. The last test writes changes into a copy of the text, parses it again and compares the
 * error with the rule and cell expected.
 */
#include "content/city/city_map.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "content/city/map_text.h"

namespace Content {
namespace {

using Shape = CityTile::Shape;

const CityMap& Map() { return CityMap::Get(); }

constexpr std::string_view kLandLetters = "fcbpotish";

/// Steps along open exits to every tile that can be reached, and 0 elsewhere; the first tile counts as one.
std::map<const CityTile*, int> StepsFrom(RoadCoordinates first) {
  // `first` must be the cell of a tile, since its pointer is followed at once. A tile that is not
  // reached gets no entry, so `contains` tells whether it was reached and `at` throws for it.
  std::vector<const CityTile*> queue{Map().TileAt(first)};
  std::map<const CityTile*, int> steps{{queue.front(), 1}};
  // Goes by index because the queue grows inside the loop, and push_back may move its elements.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const Direction side : kCompass) {
      const CityTile* next = Map().TileAt(queue[i]->cell.GetCoordinatesWithShiftAtOne(side));
      // A null neighbour is turned away before the emplace. Only the first visit inserts, and a
      // breadth-first search comes first by a shortest way, so the count kept is the smallest.
      if (HasAll(queue[i]->exits, side) && next && steps.emplace(next, steps[queue[i]] + 1).second)
        queue.push_back(next);
    }
  }
  return steps;
}

TEST(CityLayout, StreetsAreOneNetworkWithRoomBetweenTurns) {
  EXPECT_EQ(Map().Tiles().front().cell.y, 1);
  EXPECT_EQ(Map().Tiles().back().cell.y, 36);
  const auto reached = StepsFrom(CityMap::kStartTile);
  int throughJunctions = 0;
  for (const CityTile& tile : Map().Tiles()) {
    // Gates have no exits, so they would fail the checks for reach and for dead ends.
    if (tile.isGate) continue;
    SCOPED_TRACE(tile.cell.ToString());
    EXPECT_GE(tile.cell.x, 3);
    EXPECT_TRUE(reached.contains(&tile));
    EXPECT_GE(std::popcount(static_cast<unsigned>(tile.exits)), 2) << "a dead end";
    // Exits are bits, one for a side, so three or more set bits mean a junction with a way
    // through. The comparison adds 0 or 1.
    throughJunctions += std::popcount(static_cast<unsigned>(tile.exits)) > 2;
    for (const Direction side : kCompass) {
      const CityTile* next = Map().TileAt(tile.cell.GetCoordinatesWithShiftAtOne(side));
      // An exit is open exactly where a street tile that is not a gate lies beyond it. This has to
      // be an ASSERT, because `next` is followed below on the strength of it.
      ASSERT_EQ(HasAll(tile.exits, side), next && !next->isGate);
      if (tile.shape == Shape::Straight || !HasAll(tile.exits, side)) continue;
      // From a corner or junction the next two tiles must be straights. With a turn in column 10
      // and an exit to the east, columns 11 and 12 are straight and the next turn can come in
      // column 13 at the earliest.
      ASSERT_EQ(next->shape, Shape::Straight);
      EXPECT_EQ(Map().TileAt(next->cell.GetCoordinatesWithShiftAtOne(side))->shape, Shape::Straight);
    }
  }
  EXPECT_GE(throughJunctions, 10);
}

TEST(CityLayout, GatesAreClosedAndTheHighwayHasItsCorridor) {
  for (const auto& [row, inward] : {std::pair(1, Direction::S), std::pair(36, Direction::N)}) {
    for (const int column : {1, 2}) {
      const CityTile* gate = Map().TileAt({column, row});
      ASSERT_TRUE(gate);
      EXPECT_EQ(gate->shape, Shape::Straight);
      EXPECT_EQ(gate->exits, Direction::None);
    }
    EXPECT_EQ(Map().TileAt({3, row})->shape, Shape::Junction);
    // A junction by shape, though only two of its sides are open: the gate on its west is closed.
    EXPECT_EQ(Map().TileAt({3, row})->exits, Direction::E | inward);
  }
  // The range runs past rows 1 and 36 on purpose, as the highway has to go on beyond the streets
  // at both ends.
  for (int row = -5; row < 45; ++row) EXPECT_EQ(CityMap::LandAt({0, row}), Land::Highway);
  EXPECT_EQ(CityMap::PositionOf({0, 36}).x, 0.f);
  EXPECT_GT(Length(CityMap::PositionOf({1, 36})), 700.f) << "the origin must stay out of sight";
}

TEST(CityLayout, StopsSuitTheMissions) {
  constexpr float kTaxiSpeed = 14.25f;
  constexpr std::size_t kBarrels = 15;
  const std::vector<RoadCoordinates> stops = Map().Stops();
  EXPECT_GE(stops.size(), kBarrels * 2) << "coins and chests take up to half of them";
  for (const RoadCoordinates stop : stops) {
    SCOPED_TRACE(stop.ToString());
    const auto steps = StepsFrom(stop);
    float farthest = 0.f;
    for (const RoadCoordinates other : stops) {
      farthest = std::max(farthest, Distance(CityMap::PositionOf(stop), CityMap::PositionOf(other)));
      // Measured along the streets, unlike the distance above, which is a straight line. 45
      // seconds at 14.25 is about 641 units, and both end tiles are counted in the steps. A stop
      // that cannot be reached makes `at` throw, which also fails the test.
      EXPECT_LT(steps.at(Map().TileAt(other)) * kTileSize / kTaxiSpeed, 45.f);
    }
    EXPECT_GE(farthest, 200.f);
  }
  for (const CityDistricts district : kDistricts) {
    // Looks backwards from the district to the first land letter that belongs to it, so that a
    // failure can name the letter used in the map's text.
    const auto letter =
        std::ranges::find_if(kLandLetters, [&](char each) { return CityMap::DistrictOf(Land{each}) == district; });
    ASSERT_NE(letter, kLandLetters.end());
    SCOPED_TRACE(fmt::format("the district of the land '{}'", *letter));
    const CityTile& tile = *Map().TileAt(Map().StopIn(district));
    // Compared for equality, so a stop that also touches a second district does not pass.
    EXPECT_TRUE(tile.isStop && tile.districts == district)
        << "it needs a stop: the middle of five straights in a row with only its own land beside them";
  }
  EXPECT_EQ(Map().TileAt(CityMap::kStartTile)->shape, Shape::Straight);
  EXPECT_TRUE(HasAll(Map().TileAt(CityMap::kStartTile)->exits, CityMap::kStartHeading));
}

TEST(CityLayout, LotsFaceAStraightAndCanBeSeenFromAcrossIt) {
  std::set<CityDistricts> districts;
  std::set<Direction> facings;
  for (const Lot& lot : Map().FireLots()) {
    districts.insert(lot.district);
    facings.insert(lot.facing);
  }
  EXPECT_GE(districts.size(), 6u);
  EXPECT_EQ(facings.size(), 4u);

  std::vector<Lot> lots = Map().FireLots();
  // The plaza joins only after the counts above, so it must obey the rules of placement but cannot
  // help the fire lots to reach their variety.
  lots.push_back(Map().Plaza());
  for (const Lot& lot : lots) {
    SCOPED_TRACE(lot.road.ToString());
    ASSERT_TRUE(Map().TileAt(lot.road));
    EXPECT_EQ(Map().TileAt(lot.road)->shape, Shape::Straight);
    // A point in front of the lot, half its depth plus half a tile from its middle, which is the
    // middle of the road tile. The negative ground height brings it down to the height that
    // PositionOf gives.
    const Vec3 centreLine = lot.ToWorld({0.f, -kGroundHeight, lot.size.y / 2 + kHalfTile});
    EXPECT_LT(Distance(centreLine, CityMap::PositionOf(lot.road)), 0.01f);
    const RoadCoordinates across = lot.road.GetCoordinatesWithShiftAtOne(lot.facing);
    const RoadCoordinates beyond = across.GetCoordinatesWithShiftAtOne(lot.facing);
    EXPECT_EQ(CityMap::MarkAt(across), '_');
    // Sea is accepted only in the second cell; the one right across the street must be marked _.
    EXPECT_TRUE(CityMap::MarkAt(beyond) == '_' || CityMap::LandAt(beyond) == Land::Sea);
  }
}

/// Cells of the city's own text written over, as in `{{3, 12}, "++"}`.
struct Change {
  RoadCoordinates cell;
  // Two characters, since exactly two are replaced; another length would shift the cells after it
  // in the row.
  std::string text;
};

/// The first rule that the city's text breaks with these changes, or "none".
std::string BrokenRule(const std::vector<Change>& changes) {
  // The rows own their characters because the map's text is constant. The views made below point
  // into them, so the rows must not change or go away before the map is parsed.
  std::vector<std::string> rows(kMapText.begin(), kMapText.end());
  for (const Change& change : changes) {
    // A cell takes three characters, two of its own and one between cells: the cell three to the
    // right of the edge starts at character 9. A row outside the text makes `at` throw.
    rows.at(change.cell.y - kMapTextTopLeft.y).replace((change.cell.x - kMapTextTopLeft.x) * 3, 2, change.text);
  }
  const std::vector<std::string_view> text(rows.begin(), rows.end());
  try {
    const CityMap map({text, kMapTextTopLeft});
    return "none";
  } catch (const BrokenMapRule& broken) {
    // Only a broken rule is turned into text. Another exception passes through and fails the test.
    return broken.what();
  }
}

/// The first straight running east and west, in reading order, beside which a street one cell long fits on its side
/// `side`, with land all round but for the straight.
const CityTile& StraightWithRoomFor(Direction side) {
  const auto isLand = [](RoadCoordinates cell) { return !Map().TileAt(cell) && cell.y >= 1 && cell.y <= 36; };
  for (const CityTile& tile : Map().Tiles()) {
    const RoadCoordinates spur = tile.cell.GetCoordinatesWithShiftAtOne(side);
    // The spur's side towards the straight is left out, as the straight itself lies there.
    const bool fits = isLand(spur) && std::ranges::all_of(kCompass, [&](Direction around) {
                        return around == OppositeOf(side) || isLand(spur.GetCoordinatesWithShiftAtOne(around));
                      });
    if (fits && tile.shape == Shape::Straight && !tile.isGate && !tile.RunsNorthSouth()) return tile;
  }
  throw std::runtime_error(
      fmt::format("the map has no straight running east and west with room on its {} side", NameOf(side)));
}

std::string Broken(RoadCoordinates cell, std::string_view rule) {
  return fmt::format("The city's map breaks a rule at {}: {}", cell.ToString(), rule);
}

TEST(CityLayout, AMapThatBreaksARuleIsRefusedWithTheRuleAndTheTile) {
  const RoadCoordinates blindEnd = StraightWithRoomFor(Direction::N).cell.GetCoordinatesWithShiftAtOne(Direction::N);
  const Lot& house = Map().FireLots().front();
  const RoadCoordinates across = house.road.GetCoordinatesWithShiftAtOne(house.facing);
  const std::string_view kGates =
      "the gates (--) stay where they are, closed, at the west end of rows 1 and 36, each beside a junction that leads "
      "east and into the city";
  const std::string_view kSeen =
      "a house that can burn (F) and the bank's plaza (P) face a straight, and across that street the next two cells "
      "are _ (or sea), so that the camera sees them";
  // Each case starts from a fresh copy of the text, and the first one shows that the unchanged map
  // breaks nothing. The last keeps the land's letter and replaces only the mark across the street;
  // its error is expected at the house's own cell, not at the cell that was changed.
  const std::vector<std::pair<std::vector<Change>, std::string>> cases{
      {{}, "none"},
      {{{blindEnd, "||"}}, Broken(blindEnd, "no street ends blind")},
      {{{CityMap::kStartTile, "w."}},
       Broken(CityMap::kStartTile, "the start, CityMap::kStartTile, is a straight heading north")},
      {{{{0, 5}, "w."}}, Broken({0, 5}, "the highway's corridor (:) stays free from north to south")},
      {{{{1, 1}, "w."}}, Broken({1, 1}, kGates)},
      {{{across, std::string{static_cast<char>(CityMap::LandAt(across)), '.'}}},
       Broken(house.road.GetCoordinatesWithShiftAtOne(OppositeOf(house.facing)), kSeen)},
  };
  for (const auto& [changes, rule] : cases) {
    SCOPED_TRACE(changes.empty() ? "the map as it is" : changes.front().cell.ToString());
    EXPECT_EQ(BrokenRule(changes), rule);
  }
}

}  // namespace
}  // namespace Content
