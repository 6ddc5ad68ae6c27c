/*
 * Tests the city's traffic around the player's car: where vehicles appear and are dropped, how
 * they meet the car, and how near misses and hits are counted, paid and shown. Traffic starts
 * switched off, so a test places its own vehicles on named lanes or turns the system on itself.
 * Places are searched for on the city map by their shape, not written as fixed cells. Near misses
 * and hits are read from the log, so they are totals since the start of the test.
 */
#include "content/game/traffic/lanes.h"
#include "engine/ui/image.h"
#include "game/driving/utility/core_extensions.h"
#include "game/driving/utility/extensions.h"
#include "game/world/traffic/near_miss/avoid_car_controller.h"
#include "game/world/traffic/near_miss/progress_bars.h"
#include "game/world/traffic/spawning/traffic_spawn_zone.h"
#include "game/world/traffic/vehicle.h"
#include "tests/playing/city_fixture.h"
#include "tests/playing/city_tiles.h"

namespace {

namespace Traffic = Wexo::Traffic;
using Content::CityMap;
using testing::IsEmpty;
using Wexo::AvoidCarController;
using Wexo::Vehicle;

/// The streets are empty.
class CityTraffic : public CityTest {
 protected:
  static Traffic::VehicleTraficSystem& System() { return *Traffic::VehicleTraficSystem::Instance; }
  // Returns a copy, so a list taken earlier keeps its vehicles after the system has cleared its
  // own.
  static std::vector<Ref<Wexo::Agent>> Agents() { return System().CurrentAgents(); }
  /// One that takes new traffic.
  static Ref<Traffic::Road> Lane(RoadCoordinates cell, Direction heading) {
    // A missing lane and a lane that takes no new traffic throw different errors, so a wrong
    // choice of cell is not mistaken for a failure of the traffic.
    const std::string name = cell.ToString() + " " + std::string(NameOf(heading));
    const Ref<GameObject> lane = GameObject::Find("Lane " + name);
    if (!lane) throw std::runtime_error("the map has no lane " + name);
    const Ref<Traffic::Road> road = lane->Get<Traffic::Road>();
    if (!road) throw std::runtime_error("the lane " + name + " takes no new traffic");
    return road;
  }
  /// Somewhere far from the start, for a vehicle that the car does not see.
  static RoadCoordinates FarLane() {
    return CityTiles::Straight(Direction::N, 1, 1, CityMap::kStartTile, CityTiles::Pick::Farthest);
  }
  static float FrameAlpha() { return Player::Find("CollisionFrame")->Get<Image>()->GetColor().a; }

  static Vehicle& SpawnOn(RoadCoordinates cell, Direction heading) {
    // Compares the count before and after, because a spawn may bring nothing, for example when the
    // pool is empty. The new vehicle is then taken from the end of the list.
    const std::size_t before = Agents().size();
    System().Spawn(Lane(cell, heading));
    if (Agents().size() != before + 1) throw std::runtime_error("no vehicle came on " + cell.ToString());
    return *Agents().back().As<Vehicle>();
  }

  int NearMisses() const { return child.CountLogged("<color=green>REWARD</color>False"); }
  int Hits() const { return child.CountLogged("<color=red>HIT CAR</color>"); }
};

TEST_F(CityTraffic, IsToppedUpFarAheadOnlyWhileItIsOn) {
  // The traffic is topped up between 68 and 110 units ahead, on lanes that take new vehicles.
  const auto takesNewTrafficFarAhead = [](const Content::CityTile& tile) {
    return std::ranges::any_of(std::array{6, 7, 8, 9}, [&](int tiles) {
      const Content::CityTile* ahead = CityMap::Get().TileAt(CityTiles::Beyond(tile.cell, Direction::N, tiles));
      return ahead && HasAll(ahead->exits, Direction::N | Direction::S) && Content::TakesNewVehicles(*ahead);
    });
  };
  // The stretch ahead must have a suitable lane, otherwise no traffic could come and the wait
  // below would fail because of the map.
  PlaceCar(CityTiles::Matching("straight heading N with a lane 6 to 9 tiles ahead that takes new traffic",
                               [&](const Content::CityTile& tile) {
                                 return tile.shape == Content::CityTile::Shape::Straight &&
                                        HasAll(tile.exits, Direction::N) && takesNewTrafficFarAhead(tile);
                               }),
           Direction::N);
  child.Wait(3.f);
  EXPECT_THAT(Agents(), IsEmpty());

  System().EnableOrDisableTraffic(true, false);
  child.WaitUntil(
      "there is traffic", [] { return !Agents().empty(); }, 1.1f);
  // Keeps the vehicles, so that they can still be checked after the system has dropped them.
  const auto agents = Agents();
  for (const auto agent : agents) {
    const Vec3 fromCar = agent->transform.Position() - Car().transform.Position();
    // The car heads north, so z is the distance ahead and x the distance to the side.
    EXPECT_GT(fromCar.z, 60.f);
    EXPECT_LT(std::abs(fromCar.x), 16.f);
  }

  System().EnableOrDisableTraffic(false, true);
  EXPECT_THAT(Agents(), IsEmpty());
  for (const auto agent : agents) EXPECT_FALSE(agent->gameObject.ActiveSelf());
}

TEST_F(CityTraffic, ATurnDropsTheUnseenAndFillsItsSideAndItsEndDropsWhatIsBehind) {
  const RoadCoordinates junction = CityTiles::Crossing(Direction::N, 4);
  PlaceCar(junction, Direction::N);
  Car().transform.Translate(kRight * 1.7f);
  child.Wait(2.f);
  const Vehicle& seen = SpawnOn(CityTiles::Beyond(junction, Direction::N, 3), Direction::N);
  // This one is out of the car's sight and must be gone when the turn starts.
  SpawnOn(FarLane(), Direction::N);
  child.WaitFrames(2);

  System().trafficEnabled = true;
  Car().OnTurnStart(Car().transform, true);
  // Five are the one vehicle in sight, still first in the list, and four new ones on the right,
  // the side of the turn. The far one has been dropped.
  ASSERT_EQ(Agents().size(), 5u);
  EXPECT_EQ(Agents().front().Get(), &seen);
  for (const auto agent : Agents()) {
    if (agent.Get() == &seen) continue;
    EXPECT_GT(agent->transform.Position().x - Car().transform.Position().x, 15.f);
  }

  // At 90 degrees a vehicle due north would be level with the car; at 100 it lies slightly behind,
  // so the end of the turn drops it and the four on the side stay.
  Car().transform.SetEulerAngles(kUp * 100.f);
  Car().OnTurnCompleted();
  EXPECT_FALSE(seen.gameObject.ActiveSelf());
  EXPECT_EQ(Agents().size(), 4u);
}

TEST_F(CityTraffic, AZoneSkipsPoolsThatAreMissingOrDryAndDropsWhatLeavesIt) {
  const RoadCoordinates inZone = FarLane();
  const RoadCoordinates outside =
      CityTiles::Straight(Direction::S, 1, 1, CityTiles::Beyond(CityMap::kStartTile, CityMap::kStartHeading, 2));
  const auto addZone = [&](std::string pool) -> Traffic::TrafficSpawnZone& {
    GameObject& zone = GameObject::Create("Zone");
    zone.transform.SetPosition(CityMap::PositionOf(inZone));
    zone.Add<BoxCollider>(Vec3(20.f));
    // Two of the lanes run through the zone's cell and the third lies elsewhere. The limit of 9
    // asks for more vehicles than the pool is expected to hold.
    return zone.Add<Traffic::VehicleTrafficSpawnZone>(Traffic::TrafficSpawnZone::Setup{
        .roads = {Lane(inZone, Direction::N), Lane(inZone, Direction::S), Lane(outside, Direction::S)},
        .maxCount = 9,
        .poolNames = {pool}});
  };
  // A pool that may not grow runs dry, so the zone ends up with as many vehicles as the pool has,
  // and not with its limit.
  PoolNamed("CityBus").willGrow = false;
  const auto& zone = addZone("CityBus");
  // Announced before the zone is made, since a pool name that does not exist is reported as an
  // error.
  child.ExpectError("Nothing");
  const auto& poolless = addZone("Nothing");
  child.Wait(1.2f);
  EXPECT_THAT(poolless.CurrentAgents(), IsEmpty());
  ASSERT_EQ(zone.CurrentAgents().size(), PoolNamed("CityBus").pooledObjects.size());
  EXPECT_LT(Extensions::GetDistanceNoY(zone.transform, zone.CurrentAgents().front()->transform), 6.f);
  // The vehicles drive on out of the box, and the zone has to let go of them within 4 seconds.
  EXPECT_TRUE(child.WaitAtMost(4.f, [&] { return zone.CurrentAgents().empty(); }));
  child.Finish();
}

TEST_F(CityTraffic, PassesACarInTheMiddleWaitsForOneInItsLaneAndCrashesWhenTouched) {
  const RoadCoordinates tile = CityTiles::Straight(Direction::N, 3, 1);
  const RoadCoordinates ahead = CityTiles::Beyond(tile, Direction::N, 1);
  PlaceCar(tile, Direction::N);
  SpawnOn(ahead, Direction::S);
  child.Wait(5.f);
  EXPECT_EQ(NearMisses(), 1);

  // Moves the car from the middle of the road into the lane of the oncoming traffic, so the next
  // vehicle has no room to pass and must wait.
  Car().transform.Translate(-kRight * Content::kLaneOffset);
  const Vehicle& oncoming = SpawnOn(ahead, Direction::S);
  child.Wait(5.f);
  EXPECT_TRUE(oncoming.CheckStop());
  EXPECT_EQ(Hits(), 0);

  Hold(-0.7f, 0.f, 0.8f);
  EXPECT_TRUE(oncoming.IsCrashed());
  // Keeps pushing against the crashed vehicle for another second; the lasting contact must not
  // count as a second hit.
  Hold(-0.7f, 0.f, 1.f);
  EXPECT_EQ(Hits(), 1);
  // Still the one from the first meeting: neither the wait nor the crash counts as a near miss.
  EXPECT_EQ(NearMisses(), 1);
}

TEST_F(CityTraffic, AVehicleStopsBehindACarThatPullsInJustAheadOfIt) {
  const RoadCoordinates tile = CityTiles::Straight(Direction::N, 1, 2);
  PlaceCar(tile, Direction::N);
  Vehicle& vehicle = SpawnOn(CityTiles::Beyond(tile, Direction::S, 1), Direction::N);
  child.Wait(1.f);
  ASSERT_FALSE(vehicle.CheckStop());
  // Its front inside the car's keep-clear box, but short of the body.
  const Vec3 front = vehicle.transform.Find("Front")->Position();
  // Sets the car 2 units ahead of the vehicle's front and keeps the car's own height, as the front
  // may lie at another.
  Car().transform.SetPosition(
      Game::CoreExtensions::SetY(front + vehicle.transform.Forward() * 2.f, Car().transform.Position().y));
  child.Wait(3.f);
  EXPECT_TRUE(vehicle.CheckStop());
  EXPECT_EQ(Hits(), 0);
  // The front has moved less than 0.2 units in three seconds, so the vehicle stopped at once and
  // did not roll on towards the car.
  EXPECT_LT(Distance(vehicle.transform.Find("Front")->Position(), front), 0.2f);
}

TEST_F(CityTraffic, EveryFifthNearMissPaysAndAHitTakesOneOffTheCount) {
  Vehicle& vehicle = SpawnOn(FarLane(), Direction::N);
  // Each ends on a payment, so the next starts from nothing.
  for (const auto& [events, coins] : {std::pair{"+++++", 1}, {"++++++++++", 2}, {"++++-++", 1}, {"--+++++", 1}}) {
    const int balance = Coins().Coins();
    for (const char event : std::string_view(events)) {
      // Checked before each event: the full sum must not be there early, so the last payment comes
      // with the last event.
      EXPECT_LT(Coins().Coins(), balance + coins) << events;
      (event == '+' ? AvoidCarController::Successfully : AvoidCarController::Unsuccessfully)(vehicle);
    }
    EXPECT_EQ(Coins().Coins(), balance + coins) << events;
  }
}

TEST_F(CityTraffic, TwoQuickHitsFlashTheFrameOnce) {
  Vehicle& vehicle = SpawnOn(FarLane(), Direction::N);
  const RectTransform& frame = *Player::Find("CollisionFrame")->Get<RectTransform>();
  const Vec2 rest = frame.SizeDelta();
  AvoidCarController::Unsuccessfully(vehicle);
  child.Wait(0.25f);
  EXPECT_GT(FrameAlpha(), 0.5f);
  EXPECT_LT(Length(frame.SizeDelta()), 2.f);
  // Comes while the first flash is still running. If it started the flash anew, the frame would
  // not be clear and back at its resting size 0.3 seconds later.
  AvoidCarController::Unsuccessfully(vehicle);
  child.Wait(0.3f);
  EXPECT_EQ(FrameAlpha(), 0.f);
  EXPECT_EQ(frame.SizeDelta(), rest);
}

TEST_F(CityTraffic, TheNearMissBarRunsToItsValueAndFinishesAResetThatIsInterrupted) {
  // The bar is inactive at first, and a plain search would not find it.
  UIProgressBarAvoidCar& bar = *FindComponent<UIProgressBarAvoidCar>(Include::Inactive);
  bar.gameObject.SetActive(true);
  const Image& fill = *Player::Find("NearMissBar/Fill")->Get<Image>();
  const Transform& sparkle = Player::Find("NearMissBar/Sparkle")->transform;
  EXPECT_TRUE(bar.TrySetProgress(0.5f, false, false));
  child.Wait(0.5f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
  // At half full the sparkle stands level with the middle of the fill.
  EXPECT_NEAR(sparkle.Position().x, fill.transform.Position().x, 0.1f);
  // A change of 0.0005 is too small to start a new run.
  EXPECT_FALSE(bar.TrySetProgress(0.5005f, false, false));

  EXPECT_TRUE(bar.TrySetProgress(7.f, true, false));
  child.Wait(0.1f);
  // The call is refused because the reset is still running, but it also ends that reset at once:
  // the fill is exactly 0 with no further wait.
  EXPECT_FALSE(bar.TrySetProgress(0.f, false, false));
  EXPECT_EQ(fill.FillAmount(), 0.f);

  const Transform& coin = Player::Find("NearMissBar/Prize")->transform;
  const Vec3 home = coin.Position();
  bar.AnimateCoin();
  // The coin is on the coins panel 1.4 seconds after the start, and 1.5 seconds later it is home
  // again at its normal size.
  child.Wait(1.4f);
  EXPECT_EQ(coin.Position(), Player::Find("CoinsPanel")->transform.Position());
  child.Wait(1.5f);
  EXPECT_LT(Distance(coin.Position(), home), 0.01f);
  EXPECT_EQ(coin.LocalScale(), kOne);
}

}  // namespace
