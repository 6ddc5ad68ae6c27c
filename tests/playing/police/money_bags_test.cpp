/*
 * Throws money bags onto chosen road tiles and checks how they are counted, when the finale starts
 * and where the navigation leads. The fixture brings a chase to the bag throwing and disables the
 * criminals' car, so that the tests decide where bags lie. Bags are then picked up by a direct
 * call or by driving across them. The missions controller holds the count and the list of tiles
 * with bags, and some tests overwrite these to set up a case.
 */
#include <set>

#include "game/missions/police/money_bag.h"
#include "game/world/pick_ups/spawn_controller.h"
#include "tests/playing/city_tiles.h"
#include "tests/playing/police/police_fixture.h"

namespace {

class MoneyBags : public PoliceTest {
 protected:
  MoneyBags() {
    BeginChase(Kind::MoneyGathering);
    StopCar(child);
    // The criminals would begin the throwing again, and throw bags of their own, wherever the map leads them.
    Criminals().DisableCar();
    Missions().OnCriminalsStartedBagsThrowing();
  }

  // Takes the last bag in use as the one just generated, so it relies on the pool listing its
  // newest object at the back.
  static MoneyBag& Throw(RoadCoordinates cell) {
    SpawnController::instance->GenerateMoneyBagAtRoad(RoadAt(cell));
    return *InUse(PoolNames::kMoneyBag).back()->Get<MoneyBag>();
  }
};

TEST_F(MoneyBags, ABagCountsOnceAndOnlyForThePlayer) {
  MoneyBag& bag = Throw({5, 36});
  bag.PickUp(false);
  EXPECT_TRUE(bag.IsOnRoad());
  bag.PickUp(true);
  child.Wait(0.3f);
  // The bag is still active 0.3 seconds after being taken, so a second touch is possible and must
  // not count again.
  ASSERT_TRUE(bag.gameObject.ActiveSelf());
  bag.PickUp(true);
  EXPECT_EQ(Missions().currentlyGatheredMoneyBags, 1);

  child.Wait(1.f);
  // The pool has to hand out the very same object, which shows that a reused bag can be counted
  // anew.
  ASSERT_EQ(&Throw({6, 36}), &bag);
  bag.PickUp(true);
  EXPECT_EQ(Missions().currentlyGatheredMoneyBags, 2);
}

TEST_F(MoneyBags, AnEleventhBagStartsNoSecondFinale) {
  int finales = 0;
  MissionsController::OnStartPlayStartPoliceCutScene.Add([&finales] { ++finales; });
  // The bags lie on tiles 4 to 14 of row 36. The tenth completes the count, and the eleventh must
  // change neither the count nor the number of finales.
  for (int bag = 0; bag < 11; ++bag) Throw({4 + bag, 36}).PickUp(true);
  child.WaitUntil("the mission is celebrated", IsCompletePanelOpen);
  EXPECT_EQ(finales, 1);
  EXPECT_EQ(Missions().currentlyGatheredMoneyBags, 10);
}

TEST_F(MoneyBags, AfterTheEscapeTheRouteLeadsOnlyToBagsThatAreStillThere) {
  Throw({4, 36}).PickUp(true);
  Throw({5, 36});
  Missions().OnCriminalsEscapedMoneyGathering();
  EXPECT_THAT(Missions().moneyBagsList, testing::SizeIs(10));
  EXPECT_THAT(Missions().moneyBagsList, testing::Contains(Ref(RoadAt({5, 36}))));
}

TEST_F(MoneyBags, TheArrowLeadsToTheNearestBagThatIsNotUnderTheCar) {
  struct Case {
    RoadCoordinates car;
    std::vector<RoadCoordinates> bags;
    RoadCoordinates expected;
  };
  Missions().OnCriminalsEscapedMoneyGathering();
  // From tile 5 the bags are 7 and 2 tiles away, so 7 wins. From tile 7 the bag underneath is
  // passed over: 4 is 3 tiles away and beats 12, which is 5 away. The last case lists the bag
  // underneath first, so taking the first entry would fail.
  for (const auto& [car, bags, expected] : {Case{{5, 36}, {{12, 36}, {7, 36}}, {7, 36}},
                                            {{7, 36}, {{12, 36}, {7, 36}, {4, 36}}, {4, 36}},
                                            {{7, 36}, {{7, 36}, {12, 36}}, {12, 36}}}) {
    PlaceCar(car, Direction::E);
    Missions().moneyBagsList.clear();
    for (const RoadCoordinates bag : bags) Missions().moneyBagsList.emplace_back(RoadAt(bag));
    Missions().OnDestinationReached();
    EXPECT_EQ(Navigation().CurrentDestinationPoint(), expected) << car.x;
  }
}

TEST_F(MoneyBags, TheArrowLeadsBackToTheLastBagOnlyOnceTheCarHasLeftItsTile) {
  Missions().OnCriminalsEscapedMoneyGathering();
  PlaceCar({9, 36}, Direction::E);
  // The old destination differs from the bag's tile, so that a change of the arrow can be told
  // from no change.
  Navigation().SetNewDestinationPoint({4, 36});
  Missions().moneyBagsList = {RoadAt({9, 36})};
  Missions().OnDestinationReached();
  child.Wait(1.f);
  EXPECT_EQ(Navigation().CurrentDestinationPoint(), RoadCoordinates(4, 36));
  PlaceCar({10, 36}, Direction::E);
  child.Wait(0.3f);
  EXPECT_EQ(Navigation().CurrentDestinationPoint(), RoadCoordinates(9, 36));
}

/// A bag on a crossroad lies in one of its four corners, and the car may leave by any of three ways.
class BagOnACrossroad : public MoneyBags {
 protected:
  const RoadCoordinates crossroad = CityTiles::Crossing(Direction::S, 2);
  const RoadCoordinates approach = crossroad.GetCoordinatesWithShiftAtOne(Direction::S);
};

TEST_F(BagOnACrossroad, IsTakenOnEveryWayAcross) {
  ASSERT_TRUE(RoadAt(crossroad).isCrossRoad());
  std::set<std::string> exits;
  for (const float side : {-1.f, 0.f, 1.f}) {
    for (const Vec2& corner : {Vec2(-1.5f, -1.5f), Vec2(-1.5f, 1.5f), Vec2(1.5f, -1.5f), Vec2(1.5f, 1.5f)}) {
      SCOPED_TRACE(fmt::format("steering {} with the bag at ({}, {})", side, corner.x, corner.y));
      StopCar(child);
      // Or the tenth would end the mission.
      Missions().currentlyGatheredMoneyBags = 0;
      PlaceCar(approach, Direction::N);
      MoneyBag& bag = Throw(crossroad);
      ASSERT_EQ(bag.roadReference, Ref(RoadAt(crossroad)));
      // Moves the bag from wherever it was thrown to an exact corner, 1.5 units from the tile's
      // centre along both axes.
      bag.transform.SetPosition(bag.roadReference->transform.Position() + Vec3(corner.x, 0.2f, corner.y));

      const auto hasCrossed = [this] {
        const RoadCoordinates tile = Car().currentRoad->coordinates;
        return tile != approach && tile != crossroad;
      };
      child.WaitUntil("the car has crossed", [&] {
        // Steering is applied again at each check of the condition, until the car's tile is
        // neither the approach nor the crossroad.
        Steer(child, side);
        return hasCrossed();
      });
      exits.insert(Car().currentRoad->coordinates.ToString());
      EXPECT_FALSE(bag.IsOnRoad());
      child.Wait(2.f);
    }
  }
  // Three different exits prove that the steering values really led three ways; otherwise the
  // twelve runs could all have gone straight on.
  EXPECT_THAT(exits, testing::SizeIs(3));
}

}  // namespace
