#include "content/game/builders.h"
#include "content/game/traffic/lanes.h"
#include "content/models/cars/cars.h"
#include "engine/render/blob_shadow.h"
#include "game/driving/scenery/visible_handler.h"
#include "game/driving/utility/front_zone_contains_tester.h"
#include "game/driving/utility/tags.h"
#include "game/world/traffic/graph/traffic_system.h"
#include "game/world/traffic/lane_follower.h"
#include "game/world/traffic/near_miss/avoid_car_controller.h"
#include "game/world/traffic/vehicle.h"
#include "game/world/traffic/vehicle_trafic_system.h"

namespace Content {

namespace {

/// Narrower than any vehicle looks, so that a graze is forgiven.
constexpr float kBodyWidth = 1.5f;
constexpr float kBodyHeight = 2.f;
/// A near miss reaches to the middle of the street, but not to the other lane.
constexpr Vec3 kAvoidMargin{3.2f, 0.f, 2.f};
constexpr float kGapInQueue = 1.4f;
/// Farther from the camera a vehicle is a speck in the haze.
constexpr float kDrawDistance = 108.f;

/// Looks only: the body swells up when it appears, nods when it stops or starts, and leans out of a turn.
class Suspension final : public Component {
 public:
  explicit Suspension(Ref<Wexo::LaneFollower> follower) : _follower(follower) {}

 private:
  static constexpr float kSwellSeconds = 0.35f;
  static constexpr float kSettlingPerSecond = 7.f;
  /// In degrees per unit of velocity that the body lags behind.
  static constexpr float kPitch = 1.1f;
  static constexpr float kRoll = 3.5f;

  void OnEnable() override {
    _age = 0.f;
    _velocity = kZero;
    LateUpdate();
  }

  void LateUpdate() override {
    _age += Time::Delta();
    _velocity = Lerp(_velocity, _follower->Velocity(), kSettlingPerSecond * Time::Delta());
    const Vec3 lag = glm::inverse(_follower->transform.Rotation()) * (_velocity - _follower->Velocity());
    transform.SetLocalScale(std::max(Eased(Ease::OutBack, _age / kSwellSeconds), 0.01f))
        .SetLocalEulerAngles({lag.z * kPitch, 0.f, -lag.x * kRoll});
  }

  Ref<Wexo::LaneFollower> _follower;
  Vec3 _velocity = kZero;
  float _age = 0.f;
};

void BuildVehicle(GameObject& root, const Cars::CarDesign& design) {
  root.SetTag(Tags::kUnit).SetLayer(Layers::kCityTraffic).SetActive(false);
  const Vec3 size{kBodyWidth, kBodyHeight, design.size.z};
  root.Add<BoxCollider>(size, kUp * kBodyHeight / 2.f);

  Cars::MakeCar(root, design);
  GameObject& body = root.transform.Find("Body")->gameObject;
  body.Get<MeshRenderer>()->drawDistance = kDrawDistance;
  body.GetInChildren<BlobShadow>()->setup.groundHeight = 0.f;
  body.Add<Suspension>(root.Add<Wexo::LaneFollower>());

  Wexo::Vehicle& vehicle = root.Add<Wexo::Vehicle>(Wexo::Vehicle::Setup{
      .agent = {.curVisibleHandler = body.Add<VisibleHandler>(),
                .type = Wexo::Traffic::TrafficType::Vehicle,
                .maxSpeed = kTrafficSpeedKph},
      .carMesh = body.Get<MeshRenderer>(),
      .tempMat = MakeMaterial({}),
      .front = root.CreateChild("Front", {0.f, kBodyHeight / 2.f, size.z / 2.f}).transform,
      .blockingLayers = Physics::MaskOf(Layers::kCityTraffic) | Physics::MaskOf(Layers::kTrafficSensors),
      .keepOutLayers = Physics::MaskOf(Layers::kTrafficSensors),
      .blockedDistance = kGapInQueue});

  GameObject& zone = root.CreateChild("AvoidZone").SetLayer(Layers::kAvoidZones);
  zone.Add<BoxCollider>(size + kAvoidMargin, kUp * kBodyHeight / 2.f);
  zone.Add<Wexo::TrafficVehicleAvoidZone>(vehicle);
}

}  // namespace

void BuildTraffic(GameCast& cast) {
  // Vehicles come over the horizon. The band's near edge is also short of the next street, which a turn leaves empty.
  Wexo::Traffic::VehicleTraficSystem::Setup setup{
      .maxRoadVehicles = 8, .maxFarDist = 110, .minFarDist = 68, .maxSpawnRoadVehiclesOnTurn = 4};
  for (const Cars::CarDesign& design : Cars::Traffic()) {
    const std::string& name = setup.poolNames.emplace_back("City" + design.name);
    cast.AddPool({name, {name, [&design](GameObject& root) { BuildVehicle(root, design); }}, 1});
  }

  GameObject& traffic = GameObject::Create("Traffic");
  BuildTrafficGraph(traffic);
  traffic.Add<Wexo::Traffic::TrafficSystem>();
  traffic.Add<FrontZoneContainsTester>();
  traffic.Add<Wexo::Traffic::VehicleTraficSystem>(std::move(setup));
}

}  // namespace Content
