/*
 * Checks how traffic cars pay or cost coins, brake, queue, dash and go back to their pools. The
 * fixture has turned the traffic off, so most tests put each car on the road with Spawn and then
 * either drive the player or call the car's own handlers. Payments are read as changes of the
 * balance, which starts at 100.
 */
#include "game/driving/utility/tags.h"
#include "game/world/highway/car_autopilot.h"
#include "tests/playing/highway/highway_fixture.h"

namespace {

class HighwayTraffic : public HighwayTest {
 protected:
  /// Always the first free car of one pool, so many units ahead of the player.
  static CarAutopilot& Spawn(Line line, float lead) {
    CarAutopilot& car = *PoolNamed("Car0").GetPooledObject(kZero, true)->Get<CarAutopilot>();
    car.Init(line);
    car.transform.SetPosition({Traffic().GetLineXPosition(line), 0.f, CarPosition().z + lead});
    return car;
  }

  /// Drives in that lane until the balance changes, and answers by how much.
  int NextPayment(float side) {
    const int balance = Coins().Coins();
    DriveOnUntil(child, "the balance changes", [balance] { return Coins().Coins() != balance; },
                 {.side = [side] { return side; }, .timeoutSeconds = 20.f});
    return Coins().Coins() - balance;
  }

  static int CarsOnRoad() { return static_cast<int>(Traffic().gameObject.GetAllInChildren<CarAutopilot>().size()); }
};

}  // namespace

TEST_F(HighwayTraffic, OvertakingPaysAndBumpsCostMoreTheSecondTime) {
  Spawn(Line::Right, 15.f);
  EXPECT_EQ(NextPayment(0.f), 1);
  const CarAutopilot& ahead = Spawn(Line::Central, 15.f);
  // The first bump from behind costs 5 and leaves the player driving; the second costs 10 and
  // takes the other car off the road.
  EXPECT_EQ(NextPayment(0.f), -5);
  EXPECT_FALSE(Car().IsStunned());
  EXPECT_EQ(NextPayment(0.f), -10);
  EXPECT_FALSE(ahead.gameObject.ActiveSelf());
}

TEST_F(HighwayTraffic, HeadOnCrashStopsBoth) {
  const CarAutopilot& oncoming = Spawn(Line::Left, 60.f);
  EXPECT_EQ(NextPayment(-1.f), -10);
  EXPECT_TRUE(Car().IsStunned());
  child.Wait(0.5f);
  EXPECT_EQ(oncoming.currentMoveSpeed, 0.f);
}

TEST_F(HighwayTraffic, CarWaitsBehindThePlayerAndNoQueueForms) {
  const CarAutopilot& first = Spawn(Line::Central, -10.f);
  const CarAutopilot& second = Spawn(Line::Central, -24.f);
  child.Wait(5.f);
  EXPECT_EQ(first.currentState, CarAutopilot::State::Stoped);
  EXPECT_FALSE(second.gameObject.ActiveSelf());
  // Standing in front of a waiting car costs nothing.
  EXPECT_EQ(Coins().Coins(), 100);
  Hold(0.f, -1.f, 1.5f);
  EXPECT_GT(first.currentMoveSpeed, 4.f);
}

TEST_F(HighwayTraffic, NothingOfOneUseReachesTheNext) {
  CarAutopilot& car = Spawn(Line::Right, 30.f);
  car.OnCarInFront(GameObject::Create("Monster").SetTag(Tags::kMonster));
  car.OnCarInFront(Spawn(Line::Right, 60.f).gameObject);
  car.DeactivateCar();
  // Without the very same object from the pool, the rest would prove nothing about what the first
  // use left behind.
  ASSERT_EQ(&Spawn(Line::Left, 60.f), &car);
  child.Wait(2.f);
  EXPECT_TRUE(car.gameObject.ActiveSelf());
  // Cars in the left lane come towards the player, so their speed is negative. A stop or slowdown
  // left over from the first use would show here.
  EXPECT_LT(car.currentMoveSpeed, -4.f);
}

TEST_F(HighwayTraffic, PassingCarSlowerThanThePlayerAppearsAhead) {
  for (const bool isPlayerFast : {false, true}) {
    // Also clears the road, so that the car found below is the one made in this pass.
    Traffic().SetTraficEnableState(false, true);
    if (isPlayerFast) Hold(0.f, 1.f, 2.f);
    ASSERT_EQ(Car().GetCurrentSpeed() > 6.f, isPlayerFast) << "the drawn speeds are 4.25 to 5.75";
    Traffic().GenerateCar(false);
    const float z = Traffic().gameObject.GetInChildren<CarAutopilot>()->transform.Position().z;
    // A car slower than the player would never catch up from behind, so it has to appear at the
    // front edge; a faster one comes from the back.
    const Ref<Transform> edge = isPlayerFast ? Traffic().frontEdgePosition : Traffic().backEdgePosition;
    EXPECT_NEAR(z, edge->Position().z - (isPlayerFast ? 0.5f : 0.f), 0.01f) << isPlayerFast;
  }
}

TEST_F(HighwayTraffic, DashThatMeetsASlowerCarStillEndsAtTheBaseSpeed) {
  CarAutopilot& car = Spawn(Line::Right, 15.f);
  car.OnCarInFront(GameObject::Create("FastZone").SetTag(Tags::kHighwayFastZone));
  child.WaitFrames(5);
  ASSERT_EQ(car.currentState, CarAutopilot::State::Accelerating);
  CarAutopilot& slower = Spawn(Line::Right, 60.f);
  slower.currentMoveSpeed = 1.f;
  car.OnCarInFront(slower.gameObject);
  child.Wait(6.f);
  // Two moments of one course: after 6 seconds the car is still held back, and after 8 it drives
  // at exactly 5, not at the speed of the dash.
  EXPECT_EQ(car.currentState, CarAutopilot::State::Slowed) << "during the hold";
  child.Wait(2.f);
  EXPECT_EQ(car.currentState, CarAutopilot::State::Moving);
  EXPECT_EQ(car.currentMoveSpeed, 5.f);
}

TEST_F(HighwayTraffic, SpawnIsSkippedWhereACarStandsOrNoneIsToBeHad) {
  Traffic().GenerateCar(true);
  Traffic().GenerateCar(true);
  EXPECT_EQ(CarsOnRoad(), 1);

  Traffic().SetTraficEnableState(false, true);
  // Emptied and kept from growing, the pools Car0 to Car16 have nothing to give, and GenerateCar
  // must cope with that.
  for (int i = 0; i < 17; ++i) {
    Pool& pool = PoolNamed("Car" + std::to_string(i));
    pool.willGrow = false;
    pool.pooledObjects.clear();
  }
  Traffic().GenerateCar(true);
  EXPECT_EQ(CarsOnRoad(), 0);
}
