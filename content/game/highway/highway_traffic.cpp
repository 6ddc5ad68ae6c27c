/*
 * Makes the cars that share the highway with the player, and the marks by which they are placed.
 * Each car design gets a pool of two, whose cars carry a body, a bumper trigger ahead, an
 * overtaking zone across the lanes and an autopilot. Three fixed marks give the lanes, and two
 * moving ones keep their distance before and behind the player. The controller gets these marks,
 * the cars' container and the number of pools.
 */
#include "content/game/builders.h"
#include "content/highway/layout.h"
#include "content/models/cars/cars.h"
#include "engine/physics/collider.h"
#include "game/driving/utility/tags.h"
#include "game/world/highway/car_autopilot.h"
#include "game/world/highway/highway_trafic_controler.h"

namespace Content {

namespace {

// From the player: behind the horizon, and behind the camera's view.
constexpr float kFrontEdge = 100.f;
constexpr float kBackEdge = -25.f;
constexpr float kBumperLength = 3.f;
/// Narrower than the cars look, so that a close shave is forgiven.
constexpr float kBodyWidth = 1.6f;
constexpr float kBodyHeight = 1.6f;

/// Keeps level with the player along the highway.
class AlongsidePlayer final : public Component {
 public:
  AlongsidePlayer(Ref<Transform> player, float lead) : _player(player), _lead(lead) {}

 private:
  // Only z follows the player, while x and y stay 0 whatever lane the player is in. With the
  // player at z 40, the edges lie at 140 and 15.
  void Update() override { transform.SetPosition(kForward * (_player->Position().z + _lead)); }

  Ref<Transform> _player;
  float _lead;
};

SharedController BumpAnimator() {
  AnimationClip bump("FrontalBump", 1.f);
  // Both tracks end at full scale and no turn, so the way back to Rest starts without a jump.
  bump.Scale("Model", {{0.f, kOne}, {0.12f, {1.2f, 1.2f, 0.7f}, Ease::OutQuad}, {1.f, kOne, Ease::OutElastic}})
      .Turn("Model", {{0.f, kZero}, {0.15f, kRight * 14.f}, {0.6f, kZero, Ease::OutBounce}});
  return std::make_shared<const AnimatorController>(AnimatorController{
      {{.states = {{.name = "Rest"}, {.name = bump.name, .clip = bump}},
        .transitions = {{.to = bump.name, .trigger = "frontalBump"}, {.from = bump.name, .to = "Rest"}}}}});
}

void BuildCar(GameObject& car, const Cars::CarDesign& design) {
  static const SharedController kAnimator = BumpAnimator();
  constexpr Vec3 kMiddle = kUp * (kBodyHeight / 2.f);
  car.SetTag(Tags::kCar).SetLayer(Layers::kHighwayCars).SetActive(false);
  Cars::MakeCar(car.CreateChild("Model"), design);
  car.Add<BoxCollider>(Vec3(kBodyWidth, kBodyHeight, design.size.z), kMiddle);

  // It is clear of the car's own body, which it would take for a car ahead.
  const auto autopilot = Ref<CarAutopilot>::Reserve();
  // For a car 4 long the centre lies at 3.7, so the trigger covers 2.2 to 5.2, while the body ends
  // at 2.
  GameObject& bumper = car.CreateChild("BumperTrigger", kForward * ((design.size.z + kBumperLength) / 2.f + 0.2f));
  bumper.SetTag(Tags::kCarBumper).Add<BoxCollider>(Vec3(1.2f, kBodyHeight, kBumperLength), kMiddle);

  // It reaches into the next lanes, where whoever overtakes drives through it.
  GameObject& overtake = car.CreateChild("Overtake").SetTag(Tags::kCarOvertake).SetLayer(Layers::kHighwayMarks);
  // Centred on the car, it reaches one lane width to each side, so from the middle of one lane to
  // the middle of the next.
  overtake.Add<BoxCollider>(Vec3(2.f * Highway::kLaneWidth, kBodyHeight, 1.f), kMiddle).MarkAsScenery();

  // The trigger needs the autopilot and the autopilot's setup needs the trigger, so the handle is
  // reserved and passed on first, and fulfilled here.
  car.AddAs(autopilot, CarAutopilot::Setup{.speedRandomless = 0.15f,
                                           .acceleration = 7.f,
                                           .animator = car.Add<Animator>(kAnimator),
                                           .bumperTriggerRef = bumper.Add<CarBumperTrigger>(autopilot)});
}

}  // namespace

void BuildHighwayTraffic(GameCast& cast) {
  GameObject& traffic = GameObject::Create("HighwayTraffic");
  Transform& cars = traffic.CreateChild("Cars").transform;
  int count = 0;
  for (const Cars::CarDesign& design : Cars::Traffic()) {
    // The design is captured by reference, so it must live for as long as the template may be run.
    const Template car{design.name, [&design](GameObject& root) { BuildCar(root, design); }};
    cast.AddPool(
        {.name = "Car" + std::to_string(count++), .objectToPool = car, .poolSize = 2, .objectsContainer = cars});
  }

  const auto lane = [&](std::string name, float side) -> Transform& {
    return traffic.CreateChild(std::move(name), kRight * (side * Highway::kLaneWidth)).transform;
  };
  const auto edge = [&](std::string name, float lead) -> Transform& {
    return traffic.CreateChild(std::move(name)).Add<AlongsidePlayer>(cast.carObject.transform, lead).transform;
  };
  // The count is final only after the loop. Five designs would give 5, for pools Car0 to Car4.
  traffic.AddAs(cast.highwayTraffic, HighwayTraficControler::Setup{.averageCreationTime = 4.f,
                                                                   .randomless = 0.3f,
                                                                   .leftLineTransform = lane("LeftLine", -1.f),
                                                                   .centralLineTransform = lane("CentralLine", 0.f),
                                                                   .rightLineTransform = lane("RightLine", 1.f),
                                                                   .backEdgePosition = edge("BackEdge", kBackEdge),
                                                                   .frontEdgePosition = edge("FrontEdge", kFrontEdge),
                                                                   .carsObjectsTransform = cars,
                                                                   .carsCount = count});
}

}  // namespace Content
