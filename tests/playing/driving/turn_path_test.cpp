#include "game/driving/paths/turn_path.h"

#include "game/driving/camera/camera_controller.h"
#include "game/driving/paths/bezier_path.h"
#include "tests/playing/city_fixture.h"

namespace {

using AuthoredTurn = CityTest;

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
  const Road& junction = RoadAt({9, 22});
  PlaceCar({10, 22}, Direction::W);
  Car().state = CarController::State::Turning;

  EXPECT_EQ(turn.Move(Car(), Direction::W, true, junction, kZero, 0.5f), 2.f);
  EXPECT_EQ(CameraController::instance->GetCameraMode(), CameraMode::None);
  child.Wait(2.5f);
  EXPECT_LT(Distance(Car().transform.Position(), junction.transform.Position() + kForward * 4.f), 0.1f);
  EXPECT_EQ(CameraController::instance->GetCameraMode(), CameraMode::City);
  EXPECT_FALSE(root.ActiveSelf());
}

}  // namespace
