/*
 * Checks the road tiles themselves: their barriers, which items they take, where those items
 * stand, and the closing of side roads when criminals are launched. The tests find tiles by their
 * properties with FirstTile and then call Road and the navigation directly. IsFreeStraight leaves
 * out the tile under the car, which refuses coins and chests.
 */
#include "game/missions/police/criminals_autopilot.h"
#include "game/shell/coins/chest.h"
#include "tests/playing/city_fixture.h"

namespace {

using enum Direction;

class Grid : public CityTest {
 protected:
  /// The first tile of the city, column by column, that is so.
  static Road& FirstTile(const std::function<bool(const Road&)>& isWanted) {
    // Cells of the map can be null. Since the search throws when no tile fits, callers use the
    // result unchecked.
    for (const Ref<Road> road : Navigation().roadObjectsMap.Cells()) {
      if (road && isWanted(*road)) return *road;
    }
    throw std::runtime_error("no such tile in the city");
  }

  // May be null, which is why the predicates test it before use.
  static Ref<Road> Beside(const Road& road, Direction side) {
    return Navigation()[road.coordinates.GetCoordinatesWithShiftAtOne(side)];
  }

  // The exits must match exactly: a straight open to N | S is not found by asking for N.
  static bool IsFreeStraight(const Road& road, Direction exits) {
    return road.type == Road::RoadType::Straight && road.allowedDirections == exits &&
           road.coordinates != Car().currentRoad->coordinates;
  }
};

TEST_F(Grid, ABarrierStandsAtItsEdgeAndGoesAgainWithoutAnother) {
  Road& road =
      FirstTile([](const Road& tile) { return IsFreeStraight(tile, N | S) && tile.barriersPlacenent == None; });
  const auto barriers = [&road] {
    const Ref<Transform> container = road.transform.Find("BarriersContainer");
    std::vector<Vec3> named;
    // The container may not exist, and then there are no barriers to list.
    for (const Transform* barrier : container ? container->Children() : std::vector<Transform*>{}) {
      if (barrier->gameObject.Name() == "BarrierW") named.push_back(barrier->Position());
    }
    return named;
  };
  const Vec3 place = road.GetColliderOnDirection(W).transform.Position() + Vec3(2.f, 0.2f, -1.f);

  road.ToggleBarrier(W);
  EXPECT_TRUE(road.HasBarrier(W));
  EXPECT_THAT(barriers(), testing::ElementsAre(place));
  road.ToggleBarrier(W);
  EXPECT_EQ(road.barriersPlacenent, None);
  // Off and on again without a frame between: the flag is already clear, but the old barrier may
  // still be waiting for its removal. That removal must neither take the new one with it nor leave
  // two.
  road.ToggleBarrier(W);
  child.Wait(0.1f);
  EXPECT_TRUE(road.HasBarrier(W));
  EXPECT_THAT(barriers(), testing::ElementsAre(place));
  road.ToggleBarrier(W);
  child.Wait(0.1f);
  EXPECT_THAT(barriers(), testing::IsEmpty());
}

TEST_F(Grid, TilesTakeOnlyWhatBelongsOnThem) {
  const Road& junction = FirstTile(
      [](const Road& tile) { return tile.isCrossRoad() && tile.coordinates != Car().currentRoad->coordinates; });
  const Road& nextToJunction = FirstTile([](const Road& tile) {
    const auto firstOpen =
        std::ranges::find_if(kCompass, [&](Direction side) { return tile.IsDirectionAllowed(side); });
    const Ref<Road> beside = firstOpen == kCompass.end() ? nullptr : Beside(tile, *firstOpen);
    // Passing the tile's own exits makes that part of the test true whichever way the straight
    // runs.
    return IsFreeStraight(tile, tile.allowedDirections) && beside && beside->isCrossRoad();
  });
  const Road& notAStop = FirstTile([](const Road& tile) {
    return !tile.isAllowedToStop && !tile.isCrossRoad() && tile.coordinates != Car().currentRoad->coordinates;
  });
  // A junction refuses an obstacle but takes a coin, and the tile under the car refuses both coin
  // and chest.
  for (const auto& [road, generate, isTaken] : {
           std::tuple{&junction, &Road::GenerateObstacle, false},
           {&nextToJunction, &Road::GenerateObstacle, false},
           {&notAStop, &Road::GenerateBarrel, false},
           {Car().currentRoad.Get(), &Road::GenerateCoin, false},
           {Car().currentRoad.Get(), &Road::GenerateChest, false},
           {&junction, &Road::GenerateCoin, true},
       }) {
    // The generators change the road, so the const is cast away; FirstTile hands out non-const
    // roads, which makes that allowed.
    EXPECT_EQ((const_cast<Road&>(*road).*generate)(), isTaken) << road->gameObject.Name();
  }
}

TEST_F(Grid, AnItemStandsOnOneSideOfTheWayAndAChestFacesAlongIt) {
  // The numbers pick a Vec3 axis: on a north-south road the item is 1.5 off in x (0) and centred
  // in z (2).
  for (const auto& [exits, across, along, chestAngles] :
       {std::tuple{N | S, 0, 2, Vec3(270.f, 90.f, 0.f)}, {W | E, 2, 0, Vec3(270.f, 0.f, 0.f)}}) {
    Road& road = FirstTile([exits](const Road& tile) { return IsFreeStraight(tile, exits); });
    // Repeated because the side may differ from one placing to the next; abs() accepts either.
    for (int placing = 0; placing < 8; ++placing) {
      const Ref<GameObject> item = road.PlaceItem(PoolNames::kCoins);
      ASSERT_TRUE(item);
      const Vec3 offset = item->transform.Position() - road.transform.Position();
      EXPECT_FLOAT_EQ(std::abs(offset[across]), 1.5f);
      EXPECT_FLOAT_EQ(offset[along], 0.f);
      EXPECT_FLOAT_EQ(item->transform.Position().y, 0.2f);
      item->SetActive(false);
    }
    ASSERT_TRUE(road.GenerateChest());
    const auto chests = InUse(PoolNames::kChests);
    const Ref<GameObject> chest = *std::ranges::find_if(
        chests, [&road](Ref<GameObject> placed) { return placed->Get<Chest>()->roadReference == Ref(road); });
    // Compares rotations, not angles: with a pitch of 270, different Euler triples describe the
    // same rotation.
    EXPECT_LT(Angle(chest->transform.Rotation(), Euler(chestAngles)), 0.1f) << static_cast<int>(exits);
    chest->SetActive(false);
  }
}

TEST_F(Grid, ACriminalsLaunchClosesBothSideRoadsOfTheJunctionAheadUntilTheReset) {
  constexpr Direction kAllSides = N | E | S | W;
  const Road& junction = FirstTile([](const Road& tile) {
    const Ref<Road> south = Beside(tile, S);
    return tile.isCrossRoad() && tile.allowedDirections == kAllSides && south && IsFreeStraight(*south, N | S);
  });
  Road& approach = *Beside(junction, S);

  // For a car coming from the south and heading north, the side roads are east and west, so N | S
  // stays open.
  Navigation().CheckForPoliceStart(approach.coordinates, N);
  EXPECT_EQ(junction.allowedDirections, N | S);
  // The eastern one is launched first, so the criminals stand at the western one.
  EXPECT_EQ(CriminalsAutopilot::instance->transform.Position(), Beside(junction, W)->transform.Position());
  Navigation().ResetCriminalsLaunchRoadSettings();
  EXPECT_EQ(junction.allowedDirections, kAllSides);
  CriminalsAutopilot::instance->gameObject.SetActive(false);
}

}  // namespace
