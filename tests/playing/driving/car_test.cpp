/*
 * Drives the car through the real city and checks speed, turns, crashes, overtakes, models and the
 * camera. Most tests pick a tile through CityTiles or the map by what they need, put the car there
 * with PlaceCar and steer with Hold, which leaves the finger down until it is released. Much of
 * what is checked takes effect in a later frame, so waits stand between an action and its check.
 */
#include "content/game/driving/view.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/utility/tags.h"
#include "game/shell/garage/car_model.h"
#include "tests/playing/city_fixture.h"
#include "tests/playing/city_tiles.h"

namespace {

using enum Direction;
using Content::CityMap;
using CarType = CarController::CarType;

class Driving : public CityTest {
 protected:
  static TouchController& Joystick() { return *TouchController::instance; }

  /// A long way north, for driving on at any speed.
  static RoadCoordinates OpenNorth() { return CityTiles::OpenLine(N, 12); }

  /// A new obstacle in the car's way, so far ahead.
  static void BlockRoad(float distance) {
    // From a straight far from the car, where one may lie; it is moved at once.
    const RoadCoordinates far = CityTiles::Straight(N, 1, 0, Car().currentRoad->coordinates, CityTiles::Pick::Farthest);
    ASSERT_TRUE(RoadAt(far).GenerateObstacle());
    // The new obstacle is taken to be the last one in use. What is moved is the object that
    // carries the collider, since that is what the car hits.
    const Ref<Collider> model = InUse(PoolNames::kObstacle).back()->GetInChildren<Collider>();
    model->transform.SetPosition(Car().transform.TransformPoint(kForward * distance));
  }
};

TEST_F(Driving, TheJoystickSetsTheSpeedAndLettingGoCoastsToAStop) {
  // Joystick speed 0 is the middle, not a halt: 14.25 units a second, half as much again at 1 and
  // half of it at -1.
  for (const auto& [speed, unitsPerSecond] : {std::pair{0.f, 14.25f}, {1.f, 21.375f}, {-1.f, 7.125f}}) {
    PlaceCar(OpenNorth(), N);
    Hold(0.f, speed, 1.f);
    const float from = Car().transform.Position().z;
    Hold(0.f, speed, 1.f);
    EXPECT_NEAR(Car().transform.Position().z - from, unitsPerSecond, 0.05f) << speed;
  }
  child.Release();
  child.Wait(0.4f);
  EXPECT_EQ(Car().movingCoef, 0.f);
}

TEST_F(Driving, TheJoystickStaysWithinReachOfAThumb) {
  const float radius = Joystick().JoystickRadius();
  // On a 1280 by 720 picture the first touch is too high, so the stick's centre drops to 230.4;
  // the second is too far right; the third is too low, so the centre rises to 144.
  for (const auto& [touch, centre] : {std::pair<Vec2, Vec2>{{700.f, 420.f}, {700.f, 0.32f * 720.f}},
                                      {{1275.f, 200.f}, {1280.f * 0.92f - radius, 200.f}},
                                      {{600.f, 5.f}, {600.f, 0.2f * 720.f}}}) {
    child.Press(touch);
    child.WaitFrames(1);
    EXPECT_LT(Distance(Vec2(Player::Find("Joystick")->transform.Position()), centre), 0.01f);
    child.Release();
    child.WaitFrames(1);
    EXPECT_FALSE(Player::Find("Joystick"));
  }
}

TEST_F(Driving, AMutedJoystickShowsNothingAndLetsTheCarCoast) {
  const Vec2 centre{700.f, 200.f};
  const auto expectShown = [](bool shown, std::string_view when) {
    EXPECT_EQ(Joystick().JoystickVisible(), shown) << when;
    EXPECT_EQ(Player::Find("Joystick") != nullptr, shown) << when;
  };
  TouchController::SetMute(true);
  child.Press(centre);
  // The finger moves up while muted; this is the push that must count once the joystick is
  // unmuted.
  child.Move(centre + Vec2(0.f, 60.f));
  child.Wait(0.5f);
  expectShown(false, "muted");
  EXPECT_EQ(Car().forwardMoveCoef, 0.f);

  TouchController::SetMute(false);
  // No frame runs between SetMute and this check, so the stick has to appear within the call.
  expectShown(true, "unmuted under a finger");
  child.Wait(0.5f);
  EXPECT_GT(Car().forwardMoveCoef, 0.f);
  EXPECT_GT(Joystick().VerticalDelta(), 0.f);

  TouchController::SetMute(true);
  expectShown(false, "muted again");
  // The reading falls to zero at once, but the car needs time to lose its speed, hence the wait.
  EXPECT_EQ(Joystick().VerticalDelta(), 0.f);
  child.Wait(1.f);
  EXPECT_EQ(Car().forwardMoveCoef, 0.f);

  child.Release();
  child.WaitFrames(1);
  TouchController::SetMute(false);
  expectShown(false, "unmuted with no finger");
}

TEST_F(Driving, TheViewWidensWithTheSpeedAndNarrowsAgainAtRest) {
  const Camera& camera = *Camera::Main();
  const auto expectField = [&](float wanted) { EXPECT_NEAR(camera.fieldOfView, wanted, 0.1f); };
  PlaceCar(OpenNorth(), N);
  Hold(0.f, 1.f, 5.f);
  expectField(Content::View::kWidestField);
  StopCar(child);
  child.Wait(5.f);
  expectField(Content::View::kRestingField);
}

TEST_F(Driving, AfterCoastingTheSideValueIsThePlaceInTheLane) {
  // Heading south, the car's left is the world's east, so a side value read from the world's axes
  // without regard to the heading would come out reversed.
  for (const Direction heading : {S, W}) {
    PlaceCar(CityTiles::OpenLine(heading, 5), heading);
    Hold(-0.5f, 0.f, 2.5f);
    StopCar(child);
    child.WaitFrames(2);
    EXPECT_NEAR(Joystick().SideDelta(), -0.5f, 0.03f) << NameOf(heading);
  }
}

TEST_F(Driving, ATouchThatInterruptsCoastingKeepsItsOwnSideValue) {
  Hold(0.f, 0.f, 1.f);
  child.Release();
  child.WaitFrames(2);
  Steer(child, 0.7f);
  child.WaitFrames(1);
  Steer(child, 0.7f);
  child.WaitFrames(1);
  EXPECT_NEAR(Joystick().SideDelta(), 0.7f, 0.001f);
}

TEST_F(Driving, AFingerThatStaysDownWhileTheWheelIsTakenDrivesOnWhenItIsGivenBack) {
  PlaceCar(OpenNorth(), N);
  child.Press(Player::At(0.68f, 0.26f));
  child.Wait(1.f);
  TouchController::SetActive(false);
  child.Wait(2.f);
  // Without a full stop here, the movement checked at the end could be left over from before.
  ASSERT_EQ(Car().movingCoef, 0.f);
  TouchController::SetActive(true);
  child.Wait(1.f);
  EXPECT_TRUE(TouchController::IsTouchActive());
  EXPECT_GT(Car().movingCoef, 0.f);
  EXPECT_TRUE(Player::Find("Joystick"));
}

TEST_F(Driving, AJunctionIsTakenWhenSteeredHardAndInTime) {
  struct Case {
    float side;
    /// From the junction's middle, where the steering begins.
    float from;
    Direction leaves;
  };
  // At -9 a full push turns either way, and 0.8 is too weak. Past the middle the sides differ: to
  // the right it is too late at 1, to the left it is still in time at 3.
  for (const Case& turn : {Case{1.f, -9.f, E}, {-1.f, -9.f, W}, {0.8f, -9.f, N}, {1.f, 1.f, N}, {-1.f, 3.f, W}}) {
    const RoadCoordinates junction = CityTiles::Crossing(S, 3);
    PlaceCar(CityTiles::Beyond(junction, S, 3), N);
    const float middle = RoadAt(junction).transform.Position().z;
    DriveOnUntil(child, "the place to steer", [&] { return Car().transform.Position().z > middle + turn.from - 1.f; },
                 {.speed = 0.f});
    Hold(turn.side, 0.f, 2.f);
    StopCar(child);
    EXPECT_EQ(Car().movingDirection, turn.leaves) << turn.side << " from " << turn.from;
    // DeltaAngle takes the shorter way round, so 359.99 and 0 degrees count as close.
    EXPECT_NEAR(DeltaAngle(Car().transform.EulerAngles().y, YawOf(turn.leaves)), 0.f, 0.01f);
  }
}

TEST_F(Driving, ACornerIsTakenEvenAfterARefusedTurnOnATileWithTheSameHash) {
  const std::vector<Ref<Road>>& tiles = Navigation().roadObjectsMap.Cells();
  const auto found = std::ranges::find_if(
      tiles, [](Ref<Road> tile) { return tile && tile->isTurn() && tile->allowedDirections == (S | W); });
  ASSERT_NE(found, tiles.end());
  const Road& corner = **found;
  Road& before = RoadAt(corner.coordinates.GetCoordinatesWithShiftAtOne(S));
  // Flips the barrier bits by the difference of the two hashes, which makes them equal as long as
  // the hash mixes these bits in by XOR; the assertion below confirms it. The field is set
  // directly, without ToggleBarrier.
  before.barriersPlacenent = before.barriersPlacenent ^ Direction { before.GetHashCode() ^ corner.GetHashCode() };
  ASSERT_EQ(before.GetHashCode(), corner.GetHashCode());

  PlaceCar(before.coordinates, N);
  // The push is to the right, but the corner opens to the south and west; the car must leave it to
  // the west all the same.
  Hold(1.f, 0.f, 2.f);
  EXPECT_EQ(Car().movingDirection, W);
}

TEST_F(Driving, BackInTheCityTheCarTakesTheTileItStandsOnAtOnce) {
  const RoadCoordinates from = CityTiles::Straight(N, 1);
  const RoadCoordinates ahead = CityTiles::Beyond(from, N, 1);
  PlaceCar(from, N);
  std::vector<std::pair<RoadCoordinates, RoadCoordinates>> entered;
  CarController::OnNewRoadEnteredEvent.Add(
      [&entered](Ref<Road> left, Ref<Road> reached) { entered.emplace_back(left->coordinates, reached->coordinates); });
  // Moves the transform alone, so currentRoad is still the old tile until SetDriveMode looks.
  Car().transform.SetPosition(RoadAt(ahead).transform.Position() + kUp * CarController::kDrivingHeight);
  Car().SetDriveMode(CarController::DriveMode::City);
  EXPECT_EQ(Car().currentRoad->coordinates, ahead);
  EXPECT_THAT(entered, testing::ElementsAre(std::pair(from, ahead)));
}

TEST_F(Driving, AnObstacleStunsOnceAndTheCameraShakes) {
  child.Wait(1.5f);
  BlockRoad(10.f);
  DriveOnUntil(child, "the crash", [] { return Car().IsStunned(); });
  const CameraController& rig = *CameraController::instance;
  child.WaitFrames(3);
  // The shake shows as a gap between the rig and its reference transform; once it is over the two
  // coincide exactly.
  EXPECT_GT(Distance(rig.transform.Position(), rig.GetTransformRef()->Position()), 0.05f);

  const Vec3 place = Car().transform.Position();
  Hold(0.f, 1.f, 1.f);
  EXPECT_EQ(Car().transform.Position(), place);
  EXPECT_TRUE(Player::Find("StunStars"));
  EXPECT_EQ(rig.transform.Position(), rig.GetTransformRef()->Position());

  // The stun ends within this second, and the car stays invulnerable for a while after it.
  Hold(0.f, 0.f, 1.f);
  EXPECT_GT(Car().transform.Position().z, place.z + 3.f);
  EXPECT_FALSE(Player::Find("StunStars"));
  EXPECT_TRUE(Car().animator->GetBool(CarAnimation::kIsInvulnerable));
  child.Wait(1.5f);
  EXPECT_FALSE(Car().animator->GetBool(CarAnimation::kIsInvulnerable));
}

TEST_F(Driving, AnObstacleJustAfterATurnGivesWay) {
  const RoadCoordinates junction = CityTiles::NextJunction(CityMap::kStartTile, CityMap::kStartHeading, E);
  DriveTo(child, CityTiles::Beyond(junction, E, 2));
  BlockRoad(4.f);
  Hold(0.f, 0.f, 0.5f);
  EXPECT_FALSE(Car().IsStunned());
  // The obstacle is still in use but has no collider left to hit; two seconds later it is out of
  // use.
  EXPECT_FALSE(InUse(PoolNames::kObstacle).at(0)->GetInChildren<Collider>());
  child.Wait(2.f);
  EXPECT_THAT(InUse(PoolNames::kObstacle), testing::IsEmpty());
}

TEST_F(Driving, AnOvertakePaysOnceAndOnlyWhenTheCarIsAhead) {
  GameObject& other = GameObject::Create("Overtaken").SetTag(Tags::kCarOvertake);
  other.Add<BoxCollider>();
  const auto pass = [&](float endsAhead) {
    // The other car is first level with ours and then ends ahead or behind. Ending 8 ahead pays
    // nothing, 8 behind pays one coin, and doing that again adds none.
    for (const float ahead : {0.f, endsAhead}) {
      other.transform.SetPosition(Car().transform.TransformPoint(kForward * ahead));
      child.WaitFrames(3);
    }
    return Coins().Coins();
  };
  EXPECT_EQ(pass(8.f), 0);
  EXPECT_EQ(pass(-8.f), 1);
  EXPECT_EQ(pass(-8.f), 1);
}

TEST_F(Driving, ASwapLeavesExactlyTheChosenModelOnTheCar) {
  // CarType{7} expects the same truck as FireFight, and its case starts from the truck that the
  // second case left on the car.
  for (const auto& [type, name] :
       {std::pair{CarType::Taxi, "Taxi1"}, {CarType::FireFight, "FireTruck1"}, {CarType{7}, "FireTruck1"}}) {
    Car().InitCar(type);
    child.Wait(2.5f);
    const auto shown = Car().gameObject.GetAllInChildren<ShopGarage::CarModel>();
    ASSERT_EQ(shown.size(), 1u) << name;
    EXPECT_EQ(shown[0]->ItemName, name);
    EXPECT_LT(Distance(shown[0]->transform.LocalPosition(), kUp * CarController::ModelHeight), 0.001f);
    EXPECT_LT(Distance(shown[0]->transform.LocalScale(), kOne), 0.001f);
    EXPECT_TRUE(Car().animator->Controller());
  }
}

TEST_F(Driving, TheCarStaysInThePictureThroughTurnsAtFullSpeed) {
  // Set up before the drives so that it watches the car through all of them. Viewport points run
  // from 0 to 1 across the picture.
  child.EveryFrame([] {
    const Vec3 point = Camera::Main()->WorldToViewportPoint(Car().transform.Position());
    EXPECT_TRUE((Rect{{0.2f, 0.12f}, {0.6f, 0.5f}}).Contains(point)) << point.x << ", " << point.y;
    return !HasFailure();
  });
  // Stops are straights on whose way there are corners and junctions to take.
  for (const CityDistricts district : {CityDistricts::Cottages, CityDistricts::Beach, CityDistricts::Farm})
    DriveTo(child, CityMap::Get().StopIn(district));
}

}  // namespace
