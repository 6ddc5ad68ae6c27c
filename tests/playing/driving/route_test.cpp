#include "game/driving/roads/road_trigger.h"
#include "tests/playing/city_fixture.h"

namespace {

using enum Direction;

class Route : public CityTest {
 protected:
  static const Transform& WorldArrow() { return Player::Find("WorldNavigationArrow")->transform; }

  /// Steps the car from tile to tile as the advice says, and answers how many it took; none when it is led astray.
  static std::optional<int> FollowAdvice(RoadCoordinates cell, Direction heading, RoadCoordinates destination) {
    constexpr int kFarTooMany = 120;
    Navigation().StopNavigation();
    PlaceCar(cell, heading);
    Navigation().SetNewDestinationPoint(destination);
    const Transform& arrow = WorldArrow();
    for (int steps = 1; steps < kFarTooMany; ++steps) {
      cell = cell.GetCoordinatesWithShiftAtOne(heading);
      const Road& road = RoadAt(cell);
      PlaceCar(cell, heading);
      const Triple advice = Navigation().ShouldTurnRight();
      if (!road.IsDirectionAllowed(heading) || road.isCrossRoad()) {
        heading = advice.yes() ? RightOf(heading) : advice.no() ? LeftOf(heading) : heading;
      }
      if (!road.IsDirectionAllowed(heading)) return std::nullopt;
      const bool arrowAgrees =
          arrow.Position() == road.transform.Position() && Angle(arrow.Forward(), VectorOf(heading)) < 1.f;
      if (road.isCrossRoad() && !arrowAgrees) return std::nullopt;
      Car().nextDirection = heading;
      Navigation().UpdateNavigation(cell, heading);
      if (!Navigation().IsNavigationActive()) return cell == destination ? std::optional(steps) : std::nullopt;
    }
    return std::nullopt;
  }
};

TEST_F(Route, BothArrowsLeadFromAnyStopToAnyOther) {
  ASSERT_GE(Navigation().roadsAllowedToStop.size(), kDistricts.size());
  for (const Ref<Road> from : Navigation().roadsAllowedToStop) {
    for (const Ref<Road> to : Navigation().roadsAllowedToStop) {
      for (const Direction heading : kCompass) {
        if (from == to || !from->IsDirectionAllowed(heading)) continue;
        ASSERT_TRUE(FollowAdvice(from->coordinates, heading, to->coordinates))
            << from->coordinates.ToString() << NameOf(heading) << " to " << to->coordinates.ToString();
      }
    }
  }
}

TEST_F(Route, AFollowedTurnSendsACoinFlyingAndAMissedOneIsRoutedAnew) {
  Navigation().SetNewDestinationPoint({12, 15});
  FollowArrowUntil(child, "the car turns", [] { return Car().state == CarController::State::Turning; });
  EXPECT_EQ(Car().nextDirection, E);
  EXPECT_THAT(InUse(PoolNames::kCoinsUI), testing::Not(testing::IsEmpty()));
  FollowArrowUntil(child, "it has arrived", [] { return !Navigation().IsNavigationActive(); });
  EXPECT_EQ(Car().currentRoad->coordinates, (RoadCoordinates{12, 15}));

  Navigation().SetNewDestinationPoint({15, 11});
  DriveTo(child, {15, 17});
  FollowArrowUntil(child, "it has come round", [] { return !Navigation().IsNavigationActive(); });
  EXPECT_EQ(Car().currentRoad->coordinates, (RoadCoordinates{15, 11}));
}

TEST_F(Route, OfEquallyGoodExitsTheLastOneClockwiseFromNorthWins) {
  PlaceCar({9, 16}, N);
  Navigation().SetNewDestinationPoint({9, 18});
  Navigation().UpdateNavigation({9, 16}, N);
  EXPECT_EQ(Navigation().ShouldTurnRight(), Triple::No());
}

TEST_F(Route, AnAutopilotIsToldOfEveryJunctionAndCornerUpToTheDestination) {
  Navigation().SetNewDestinationPoint({12, 3});
  std::vector<std::string> decisions;
  for (NavigationController::AutopilotNavInfo info{RoadAt({15, 11}), N}; !info.finalPoint && decisions.size() < 10;) {
    info = Navigation().GetAutopilotNatInfo(info).value();
    decisions.push_back(info.nextCrossroad->coordinates.ToString() + std::string(NameOf(info.nextDirection)));
  }
  EXPECT_THAT(decisions, testing::ElementsAre("(15, 8)N", "(15, 4)W", "(12, 4)N", "(12, 3)N"));
}

TEST_F(Route, TheGridAnswersAboutPlaces) {
  const Vec3 corner = RoadAt({15, 36}).transform.Position();
  EXPECT_EQ(NavigationController::GetCoordinatesForPosition(corner + Vec3(-6.1f, 0, 6.1f)), (RoadCoordinates{14, 35}));
  EXPECT_EQ(NavigationController::GetCoordinatesForPosition(corner + kRight * 11.f), (RoadCoordinates{15, 36}));
  EXPECT_FALSE(Navigation()[NavigationController::GetCoordinatesForPosition(corner + kRight * 19.f)]);
  EXPECT_FALSE((Navigation()[{-4, 400}]));

  EXPECT_EQ(Navigation().GetClosesTurnPart({9, 20}, N), Ref(RoadAt({9, 15})));
  EXPECT_FALSE(Navigation().GetClosesTurnPart({9, 20}, E));
  EXPECT_EQ(NavigationController::GetCharacterPosition({9, 19})->directionOfTrigger, E);
  EXPECT_EQ(NavigationController::GetCharacterPosition({6, 15})->directionOfTrigger, N);
  EXPECT_EQ(NavigationController::GetParkingPosition({6, 15}, E),
            RoadAt({6, 15}).transform.Position() - kForward * 2.f);

  const auto forCoins = testing::Contains(Ref(RoadAt({9, 15})));
  EXPECT_THAT(Navigation().GetRoadsForCoins(), forCoins);
  for (const RoadCoordinates barred : {RoadCoordinates{3, 15}, {15, 36}, {2, 1}}) {
    EXPECT_THAT(Navigation().GetRoadsForCoins(), testing::Not(testing::Contains(Ref(RoadAt(barred)))));
  }
}

}  // namespace
