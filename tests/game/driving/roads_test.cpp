/*
 * Builds single road tiles and checks the kind read from their names and the neighbouring cell a
 * car is sent to. A tile keeps a table with a slot for each entry side, worked out from its open
 * sides, and the lookup reads that table, not the open sides themselves. The tests therefore
 * change the sides in different ways and look at which changes reach the table.
 */
#include <gmock/gmock.h>

#include "game/driving/roads/road.h"

namespace {

using enum Direction;

Road& TileAt(RoadCoordinates cell, Direction exits, std::string name = "Road1") {
  Road& road = GameObject::Create(std::move(name)).Add<Road>(Road::Setup{.allowedDirections = exits});
  road.coordinates = cell;
  // The cell, the name and the open sides are all in place before the tile works out its kind.
  road.InitTypes(true);
  return road;
}

TEST(Road, ItsKindComesFromItsName) {
  // The digit after "Road" decides: 2 and 3 are crossroads, 0 a gas station, 4 a turn, and 1 or 5
  // straight. In a name with two digits, 2 and 0 win over 4, wherever they stand.
  for (const auto& [name, type] : {std::pair{"Road2_Cross", Road::RoadType::Crossroad},
                                   {"Road3_Tee", Road::RoadType::Crossroad},
                                   {"Road0_Gas", Road::RoadType::GasStation},
                                   {"Road4_Corner", Road::RoadType::Turn},
                                   {"Road1_Straight", Road::RoadType::Straight},
                                   {"Road5", Road::RoadType::Straight},
                                   {"Road4Road2", Road::RoadType::Crossroad},
                                   {"Road4Road0", Road::RoadType::GasStation}}) {
    EXPECT_EQ(TileAt({5, 5}, N | S, name).type, type) << name;
  }
}

TEST(Road, ACarThatEntersByOneOpenSideLeavesByTheOther) {
  // Rows count downwards, so north is y - 1. The zero cell stands for no way on.
  constexpr RoadCoordinates kNorth{5, 4}, kEast{6, 5}, kSouth{5, 6}, kWest{4, 5}, kNowhere{};
  // With W and E open, entering by N finds an empty slot, so the alternative W is looked up and
  // leads to kEast. Entering by S with None falls back to the north slot, which is empty too, and
  // gives kNowhere.
  for (const auto& [exits, name, entry, alternative, next] : {
           std::tuple{W | E, "Road1", W, None, kEast},
           {W | E, "Road1", E, None, kWest},
           {W | E, "Road1", N, W, kEast},
           {W | E, "Road1", S, None, kNowhere},
           {N | E, "Road4", N, None, kEast},
           {N | E, "Road4", E, None, kNorth},
           {S | W, "Road4", W, None, kSouth},
           // An empty slot sends the car on by the alternative's, `None` meaning the north slot.
           {S, "Road1", S, None, kSouth},
           // A single open side is reached from the north slot only.
           {S, "Road1", N, None, kSouth},
           {S, "Road1", S, E, kNowhere},
           {N, "Road1", N, None, kNowhere},
           // Only the first two open sides count.
           {N | E | S, "Road1", S, W, kNowhere},
           {N | E | S, "Road1", N, None, kEast},
           // A junction has no table.
           {W | E, "Road2", W, None, kNowhere},
       }) {
    EXPECT_EQ(TileAt({5, 5}, exits, name).GetNextOnlyDirection(entry, alternative), next)
        << name << " " << static_cast<int>(exits) << " from " << NameOf(entry);
  }
}

TEST(Road, OpeningOrClosingASideRedrawsTheWayThroughButTogglingDoesNot) {
  Road& road = TileAt({5, 5}, W | E);
  road.ToggleDirection(E);
  EXPECT_EQ(road.GetNextOnlyDirection(W, None), (RoadCoordinates{6, 5}));
  // Toggled back, so that E is open again before it is closed the other way.
  road.ToggleDirection(E);

  road.UnsetDirection(E);
  EXPECT_EQ(road.allowedDirections, W);
  // The alternative is E and not None, because None would fall back to the north slot, which now
  // leads to the one open side, {4, 5}.
  EXPECT_EQ(road.GetNextOnlyDirection(W, E), RoadCoordinates::zero());
  EXPECT_EQ(road.GetNextOnlyDirection(N, None), (RoadCoordinates{4, 5}));
  road.SetDirection(E);
  EXPECT_EQ(road.GetNextOnlyDirection(W, None), (RoadCoordinates{6, 5}));
}

}  // namespace
