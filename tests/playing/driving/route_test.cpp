/*
 * Checks that the navigation leads a car through the city: the turn advice, the arrow in the
 * world, the junction list for an autopilot and the lookups by position. Some tests drive the car
 * for real by following the arrow, while others set it down tile by tile or just ask the
 * controller, which lets them cover many routes quickly. Where the car is set down by hand, the
 * destination and the car's place have to be known before UpdateNavigation is called and the
 * advice read. Tiles are found by their shape or position relative to a junction, so the tests
 * name no fixed coordinates for them.
 */
#include "game/driving/roads/road_trigger.h"
#include "tests/playing/city_fixture.h"
#include "tests/playing/city_tiles.h"

namespace {

using enum Direction;
using Content::CityMap;
using Content::CityTile;

class Route : public CityTest {
 protected:
  static const Transform& WorldArrow() { return Player::Find("WorldNavigationArrow")->transform; }

  /// Steps the car from tile to tile as the advice says, and answers how many it took; none when it is led astray.
  static std::optional<int> FollowAdvice(RoadCoordinates cell, Direction heading, RoadCoordinates destination) {
    constexpr int kFarTooMany = 120;
    // Ends whatever route the previous pair of stops left behind, before the car is moved to its
    // new start.
    Navigation().StopNavigation();
    PlaceCar(cell, heading);
    Navigation().SetNewDestinationPoint(destination);
    const Transform& arrow = WorldArrow();
    // Bounds the walk at 119 steps, so that advice leading in circles ends as a failure and not as
    // an endless loop.
    for (int steps = 1; steps < kFarTooMany; ++steps) {
      cell = cell.GetCoordinatesWithShiftAtOne(heading);
      const Road& road = RoadAt(cell);
      PlaceCar(cell, heading);
      const Triple advice = Navigation().ShouldTurnRight();
      // Advice is taken just where there is something to decide: at a crossroad, or where the road
      // does not go on ahead, as in a corner. On a straight tile the heading is kept whatever the
      // advice says.
      if (!road.IsDirectionAllowed(heading) || road.isCrossRoad()) {
        // Yes means right, No means left, and neither means straight on. Heading north, No
        // therefore gives west.
        heading = advice.yes() ? RightOf(heading) : advice.no() ? LeftOf(heading) : heading;
      }
      // Advice that points at a closed side counts as being led astray.
      if (!road.IsDirectionAllowed(heading)) return std::nullopt;
      const bool arrowAgrees =
          arrow.Position() == road.transform.Position() && Angle(arrow.Forward(), VectorOf(heading)) < 1.f;
      // The arrow is held to the advice at crossroads alone; there it must stand exactly on the
      // tile and point where the car is about to go.
      if (road.isCrossRoad() && !arrowAgrees) return std::nullopt;
      Car().nextDirection = heading;
      Navigation().UpdateNavigation(cell, heading);
      // The navigation has to end by itself, and on the destination. Ending on another tile is as
      // wrong as never ending.
      if (!Navigation().IsNavigationActive()) return cell == destination ? std::optional(steps) : std::nullopt;
    }
    return std::nullopt;
  }
};

TEST_F(Route, BothArrowsLeadFromAnyStopToAnyOther) {
  // With an empty or short list the loops below would pass without having tested much.
  ASSERT_GE(Navigation().roadsAllowedToStop.size(), kDistricts.size());
  for (const Ref<Road> from : Navigation().roadsAllowedToStop) {
    for (const Ref<Road> to : Navigation().roadsAllowedToStop) {
      for (const Direction heading : kCompass) {
        // A start equal to the destination is no route, and a heading the start tile does not
        // allow is no way to set out.
        if (from == to || !from->IsDirectionAllowed(heading)) continue;
        ASSERT_TRUE(FollowAdvice(from->coordinates, heading, to->coordinates))
            << from->coordinates.ToString() << NameOf(heading) << " to " << to->coordinates.ToString();
      }
    }
  }
}

TEST_F(Route, AFollowedTurnSendsACoinFlyingAndAMissedOneIsRoutedAnew) {
  const RoadCoordinates first = CityTiles::NextJunction(CityMap::kStartTile, CityMap::kStartHeading, E);
  const RoadCoordinates eastward = CityTiles::Beyond(first, E, 2);
  Navigation().SetNewDestinationPoint(eastward);
  FollowArrowUntil(child, "the car turns", [] { return Car().state == CarController::State::Turning; });
  EXPECT_EQ(Car().nextDirection, E);
  // The coins in flight are the reward for having turned as the arrow asked.
  EXPECT_THAT(InUse(PoolNames::kCoinsUI), testing::Not(testing::IsEmpty()));
  FollowArrowUntil(child, "it has arrived", [] { return !Navigation().IsNavigationActive(); });
  EXPECT_EQ(Car().currentRoad->coordinates, eastward);

  // The arrow asks for north at the next junction, and the car goes south.
  const RoadCoordinates second = CityTiles::NextJunction(eastward, E, N | S);
  const RoadCoordinates northward = CityTiles::Beyond(second, N, 2);
  Navigation().SetNewDestinationPoint(northward);
  // Passes the junction on the wrong side while the destination stays set, so the route has to be
  // found again from where the car ends up.
  DriveTo(child, CityTiles::Beyond(second, S, 2));
  FollowArrowUntil(child, "it has come round", [] { return !Navigation().IsNavigationActive(); });
  EXPECT_EQ(Car().currentRoad->coordinates, northward);
}

TEST_F(Route, OfEquallyGoodExitsTheLastOneClockwiseFromNorthWins) {
  // Just behind the car, so that every way on leads back through the junction.
  const RoadCoordinates junction = CityTiles::Crossing(S, 3);
  const RoadCoordinates tile = CityTiles::Beyond(junction, S, 1);
  PlaceCar(tile, N);
  Navigation().SetNewDestinationPoint(CityTiles::Beyond(junction, S, 3));
  // The car was set down and not driven, so the controller is told of its tile and heading by
  // hand.
  Navigation().UpdateNavigation(tile, N);
  // No is a left turn, which for a car facing north is west: the last exit in the order north,
  // east, south, west.
  EXPECT_EQ(Navigation().ShouldTurnRight(), Triple::No());
}

TEST_F(Route, AnAutopilotIsToldOfEveryJunctionAndCornerUpToTheDestination) {
  const std::vector<RoadCoordinates> stops = CityMap::Get().Stops();
  ASSERT_GE(stops.size(), 2u);
  const RoadCoordinates from = stops.front();
  // The stop farthest from the first as the crow flies, to get a long route with many decisions.
  const RoadCoordinates destination = *std::ranges::max_element(
      stops, {}, [&](RoadCoordinates stop) { return Distance(CityMap::PositionOf(stop), CityMap::PositionOf(from)); });
  Navigation().SetNewDestinationPoint(destination);
  RoadCoordinates cell = from;
  Direction heading = CityMap::Get().TileAt(from)->RunsNorthSouth() ? N : E;
  int decisions = 0;
  // Each answer is handed back as the next question, so the route is followed without moving the
  // car. The loop ends with the answer marked as the final point.
  for (NavigationController::AutopilotNavInfo info{RoadAt(from), heading}; !info.finalPoint;) {
    ASSERT_LT(++decisions, 30) << "the advice goes round and round";
    info = Navigation().GetAutopilotNatInfo(info).value();
    // Driving on from the last advice, the tile told of is the first that is not a straight, or the destination.
    do {
      cell = cell.GetCoordinatesWithShiftAtOne(heading);
      // Running off the map means that the last advice left the road.
      ASSERT_TRUE(CityMap::Get().TileAt(cell)) << cell.ToString();
    } while (CityMap::Get().TileAt(cell)->shape == CityTile::Shape::Straight && cell != destination);
    ASSERT_EQ(info.nextCrossroad->coordinates, cell);
    heading = info.nextDirection;
    ASSERT_TRUE(RoadAt(cell).IsDirectionAllowed(heading)) << cell.ToString() << NameOf(heading);
  }
  EXPECT_EQ(cell, destination);
}

TEST_F(Route, TheGridAnswersAboutPlaces) {
  const RoadCoordinates cornerTile =
      CityTiles::Matching("corner open north and west", [](const CityTile& tile) { return tile.exits == (N | W); });
  const Vec3 corner = RoadAt(cornerTile).transform.Position();
  // A little over 6 units toward the two open sides already falls into the diagonal neighbour,
  // while 11 units east, where the corner is closed, still counts as the corner. At 19 units there
  // is no road any more.
  EXPECT_EQ(NavigationController::GetCoordinatesForPosition(corner + Vec3(-6.1f, 0, 6.1f)),
            cornerTile.GetCoordinatesWithShiftAtOne(W).GetCoordinatesWithShiftAtOne(N));
  EXPECT_EQ(NavigationController::GetCoordinatesForPosition(corner + kRight * 11.f), cornerTile);
  EXPECT_FALSE(Navigation()[NavigationController::GetCoordinatesForPosition(corner + kRight * 19.f)]);
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's argument
  // at the comma inside the braces.
  EXPECT_FALSE((Navigation()[{-4, 400}]));

  const RoadCoordinates start = CityMap::kStartTile;
  const RoadCoordinates crossing = CityTiles::NextJunction(start, N);
  EXPECT_EQ(Navigation().GetClosesTurnPart(start, N), Ref(RoadAt(crossing)));
  EXPECT_FALSE(Navigation().GetClosesTurnPart(start, E));
  const RoadCoordinates northSouth = CityTiles::Straight(N, 0);
  const RoadCoordinates eastWest = CityTiles::Straight(E, 0);
  // On a road running north and south the trigger faces east, and on one running east and west it
  // faces north, so across the road in both cases.
  EXPECT_EQ(NavigationController::GetCharacterPosition(northSouth)->directionOfTrigger, E);
  EXPECT_EQ(NavigationController::GetCharacterPosition(eastWest)->directionOfTrigger, N);
  // Parking while heading east lies 2 units south of the middle, which is the right-hand side of
  // the road.
  EXPECT_EQ(NavigationController::GetParkingPosition(eastWest, E),
            RoadAt(eastWest).transform.Position() - kForward * 2.f);

  const RoadCoordinates fourWays = CityTiles::Crossing(N, 0);
  const RoadCoordinates threeWays = CityTiles::Matching("junction of three ways", [](const CityTile& tile) {
    // The exits are a set of bits, one for a direction, so three bits set make a junction of three
    // ways.
    return tile.shape == CityTile::Shape::Junction && std::popcount(static_cast<unsigned>(tile.exits)) == 3;
  });
  const RoadCoordinates gate = CityTiles::Matching("gate", [](const CityTile& tile) { return tile.isGate; });
  EXPECT_THAT(Navigation().GetRoadsForCoins(), testing::Contains(Ref(RoadAt(fourWays))));
  // Coins may lie on a junction of four ways, but not on one of three, in a corner or at a gate.
  for (const RoadCoordinates barred : {threeWays, cornerTile, gate}) {
    EXPECT_THAT(Navigation().GetRoadsForCoins(), testing::Not(testing::Contains(Ref(RoadAt(barred)))))
        << barred.ToString();
  }
}

}  // namespace
