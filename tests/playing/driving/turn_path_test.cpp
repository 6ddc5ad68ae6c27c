/*
 * Plays authored turns in the city and checks where they leave the car, the camera and the path
 * object. The first two tests build a TurnPath by hand from two-point curves, so that end point
 * and length are plain numbers; the last takes paths from the pool and goes through each heading
 * and side at two speeds. For a turn that is to play, the car is put in place and its state set to
 * Turning before Move, whose answer in seconds tells how long the turn lasts.
 */
#include "game/driving/paths/turn_path.h"

#include "engine/render/camera.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/paths/bezier_path.h"
#include "game/driving/pools/pool_manager.h"
#include "tests/playing/city_fixture.h"
#include "tests/playing/city_tiles.h"

namespace {

class AuthoredTurn : public CityTest {
 protected:
  /// Open all round, with straights on each side.
  static Road& Junction() { return RoadAt(CityTiles::Crossing(Direction::E, 2)); }
  /// Just before the junction, heading into it from the east.
  void PlaceCarEastOf(const Road& junction) {
    PlaceCar(junction.coordinates.GetCoordinatesWithShiftAtOne(Direction::E), Direction::W);
  }
};

// The path and both its points become children of the item, so one object holds the whole turn.
Zel_BezierPath& AddPath(GameObject& item, Vec3 end) {
  const auto point = [&item](Vec3 place) {
    return Ref(item.CreateChild("Point").Add<Zel_Point>().Init(place, kNoRotation));
  };
  return item.CreateChild("Path").Add<Zel_BezierPath>(Zel_BezierPath::Setup{.points = {point(kZero), point(end)}});
}

Ref<TurnPathItem> AddRightTurn(GameObject& root, float minSpeed, float maxSpeed, float duration) {
  auto& item = root.CreateChild("Item").Add<TurnPathItem>();
  item.carPath = AddPath(item.gameObject, kRight * 4.f);
  item.camPath = AddPath(item.gameObject, kUp);
  item.minSpeed = minSpeed;
  item.maxSpeed = maxSpeed;
  item.isRight = true;
  item.duration = duration;
  return item;
}

TEST_F(AuthoredTurn, PlaysTheVariantForTheSpeedAndHandsTheCameraBack) {
  GameObject& root = GameObject::Create("TurnPath");
  auto& turn = root.Add<TurnPath>(
      TurnPath::Setup{{{270, Direction::W}}, {AddRightTurn(root, 0.5f, 1.f, 1.f), AddRightTurn(root, 0.f, 0.5f, 2.f)}});
  const Road& junction = Junction();
  PlaceCarEastOf(junction);
  Car().state = CarController::State::Turning;

  // 0.5 is the top of the second range and the bottom of the first. The answer of 2 is the second
  // one's duration, so a range takes in its top and leaves out its bottom.
  EXPECT_EQ(turn.Move(Car(), Direction::W, true, junction, kZero, 0.5f), 2.f);
  EXPECT_EQ(CameraController::instance->GetCameraMode(), CameraMode::None);
  child.Wait(2.5f);
  // The curve ends at kRight * 4. Turned by the 270 degrees given for W, right becomes forward,
  // hence 4 units along kForward from the junction.
  EXPECT_LT(Distance(Car().transform.Position(), junction.transform.Position() + kForward * 4.f), 0.1f);
  EXPECT_EQ(CameraController::instance->GetCameraMode(), CameraMode::City);
  EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(AuthoredTurn, AMissingAngleOrTurnIsRefusedBeforeTheCameraLeavesItsRig) {
  GameObject& root = GameObject::Create("TurnPath");
  auto& turn = root.Add<TurnPath>(TurnPath::Setup{{{270, Direction::W}}, {AddRightTurn(root, 0.f, 0.5f, 2.f)}});
  const Road& junction = Junction();
  PlaceCarEastOf(junction);
  // In order: a heading without an angle, a side without a turn, the bottom of the range, which is
  // left out, a speed above its top of 0.5, and NaN, which compares false with both bounds.
  for (const auto& [heading, turnRight, speed] : {std::tuple{Direction::N, true, 0.3f},
                                                  {Direction::W, false, 0.3f},
                                                  {Direction::W, true, 0.f},
                                                  {Direction::W, true, 0.6f},
                                                  {Direction::W, true, std::nanf("")}}) {
    EXPECT_THROW(turn.Move(Car(), heading, turnRight, junction, kZero, speed), std::invalid_argument)
        << NameOf(heading) << " " << turnRight << " " << speed;
    EXPECT_EQ(CameraController::instance->GetCameraMode(), CameraMode::City);
  }
}

TEST_F(AuthoredTurn, TheCitysTurnsBringTheCarIntoTheRoadOnEitherSideFromEveryHeading) {
  const Road& junction = Junction();
  const Transform& camera = Camera::Main()->transform;
  for (const Direction heading : {Direction::N, Direction::E, Direction::S, Direction::W}) {
    for (const auto& [turnRight, speed] : {std::pair{true, 0.4f}, {false, 0.4f}, {true, 1.2f}, {false, 1.2f}}) {
      const std::string turn = fmt::format("{} {} at {}", NameOf(heading), turnRight ? "right" : "left", speed);
      const Direction into = turnRight ? RightOf(heading) : LeftOf(heading);
      const Vec3 toEntry = junction.transform.Position() - VectorOf(heading) * 6.f;
      PlaceCar(junction.coordinates, heading);
      // Replaces the spot on the tile with the exact entry: 6 units short of the centre and 2 to
      // the right of the heading.
      Car().transform.SetPosition(toEntry + VectorOf(RightOf(heading)) * 2.f + kUp * CarController::kDrivingHeight);
      Car().state = CarController::State::Turning;

      const Ref<GameObject> path = PoolNamed(PoolNames::kTurnPath).GetPooledObject(true);
      ASSERT_TRUE(path) << turn;
      const float seconds = path->Get<TurnPath>()->Move(Car(), heading, turnRight, junction, kZero, speed);
      child.Wait(seconds + 1.5f);

      // The entry mirrored onto the new road. Heading N and turning right, this is 6 units east
      // and 2 south of the centre.
      const Vec3 exit = junction.transform.Position() + VectorOf(into) * 6.f + VectorOf(RightOf(into)) * 2.f;
      // A path's last step falls a frame short of its end.
      EXPECT_LT(Distance(Car().transform.Position(), exit + kUp * CarController::kDrivingHeight), 0.3f) << turn;
      EXPECT_LT(Angle(Car().transform.Rotation(), Euler(0.f, YawOf(into), 0.f)), 1.f) << turn;
      EXPECT_FALSE(path->ActiveSelf()) << turn;
      EXPECT_EQ(CameraController::instance->GetCameraMode(), CameraMode::City) << turn;
      // The rig carries the camera again, as it did before.
      EXPECT_LT(Length(camera.LocalPosition()), 0.01f) << turn;
      EXPECT_LT(Distance(camera.Position(), CameraController::instance->GetTransformRef()->Position()), 0.5f) << turn;
    }
  }
}

}  // namespace
