/*
 * Assembles the player's car and the models for it. The garage models are built apart from the
 * car, all inactive, and are listed in the save controller; the car itself starts with an empty
 * model and gets its animator, turn sensor, controller and collider. The stun stars, the siren
 * light and the speed lines are made idle and handed to the car controller.
 */
#include "content/city/city_map.h"
#include "content/game/builders.h"
#include "content/game/driving/car_animator.h"
#include "content/models/cars/cars.h"
#include "content/models/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/driving/utility/tags.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"

namespace Content {

namespace {

constexpr Vec3 kBodySize{1.8f, 1.8f, 3.2f};
constexpr Vec3 kBodyCentre{0.f, 0.5f, 0.f};
constexpr Vec3 kHeadlightPool{0.f, 0.2f, 6.5f};
constexpr float kHeadlightOpacity = 0.45f;
constexpr Vec3 kLookAhead{0.f, 0.f, 10.f};

/// The pool of light before a car, which comes on with the town's lamps.
class Headlights final : public Component {
  void Awake() override {
    // The mesh is made once and shared by all the pools, while the renderer, and so the tint, is
    // each pool's own.
    static const ModelMeshes kPool = Halo(3.f, Palette::kLampLight).OnTop().Scaled({0.9f, 1.f, 1.7f});
    _pool = AddModel(gameObject, kPool);
  }

  void LateUpdate() override {
    // With the lamps' alpha at 1 the opacity is 0.45; at 0 the renderer is switched off, so that
    // an invisible pool is not drawn.
    _pool->tint.a = kHeadlightOpacity * NightLights::Current().a;
    _pool->SetEnabled(_pool->tint.a > 0.f);
  }

  Ref<MeshRenderer> _pool;
};

/// A model rides a little above the road, so its parts are let down onto it.
void LowerOntoRoad(GameObject& model) {
  // Only direct children are moved, since deeper ones follow their parents. The model itself stays
  // put, so once it is placed at ModelHeight on a car at kDrivingHeight its parts rest on the
  // road.
  for (Transform* part : model.transform.Children()) {
    part->SetLocalPosition(part->LocalPosition() - kUp * (CarController::kDrivingHeight + CarController::ModelHeight));
  }
  // The result is used unchecked, so each model needs a BlobShadow among its children.
  model.GetInChildren<BlobShadow>()->setup.groundHeight = 0.f;
}

void BuildGarageModels(const GameCast& cast) {
  GameObject& garage = GameObject::Create("CarModels");
  std::vector<Ref<ShopGarage::CarModel>> models;
  for (const Cars::GarageCar& car : Cars::Garage()) {
    GameObject& model = Cars::AddGarageCar(garage, car);
    model.CreateChild("Headlights", kHeadlightPool).Add<Headlights>();
    // Comes after the headlights are added, so that their pool is lowered with the other parts and
    // lies 0.2 above the road.
    LowerOntoRoad(model);
    model.SetActive(false);
    models.push_back(model.Get<ShopGarage::CarModel>());
  }
  garage.AddAs(cast.carSave, std::move(models));
}

/// Nothing to see: it stands in for the car until a mission's own drops onto the empty road, and a car of any look
/// would be a stranger driving off from the police's start scene with its lights on.
GameObject& BuildFirstModel(GameObject& car) {
  return car.CreateChild(CarController::kModelName, kUp * CarController::ModelHeight);
}

SharedController Whirl(float secondsPerTurn) {
  AnimationClip clip("Whirl", secondsPerTurn);
  // A full turn at a linear pace ends where it began, so the loop has no seam. The empty path
  // turns the animator's own object; at 1.2 seconds a turn that is 300 degrees a second.
  clip.Looping().Turn("", {{0.f, kZero}, {secondsPerTurn, kUp * 360.f, Ease::Linear}});
  return std::make_shared<const AnimatorController>(
      AnimatorController{{{.states = {{.name = clip.name, .clip = clip}}}}});
}

GameObject& BuildStunStars(GameObject& car) {
  // The star is moved out by 1.2 before it is repeated, which makes 1.2 the radius of the ring of
  // five.
  static const ModelMeshes kStars = Extrusion(Outlines::Star(0.42f, 0.21f), 0.16f, Palette::kYellow, 0.04f)
                                        .At(0.f, 0.f, 1.2f)
                                        .Around(5)
                                        .Rolled(10.f)
                                        .Glowing();
  GameObject& stars = AddPart(car, "StunStars", kStars, kUp * 2.6f);
  stars.Add<Animator>(Whirl(1.1f));
  stars.SetActive(false);
  return stars;
}

/// Red and blue light that sweeps round on the road.
GameObject& BuildSirenLight(GameObject& car) {
  static const ModelMeshes kLight =
      Halo(2.4f, Palette::kFire).OnTop().At(1.7f, 0.f, 0.f) + Halo(2.4f, Palette::kPolice).OnTop().At(-1.7f, 0.f, 0.f);
  // The car object rides kDrivingHeight above the road, so taking that off leaves the light 0.2
  // above the surface.
  GameObject& light = AddPart(car, "PoliceSiren", kLight, kUp * (0.2f - CarController::kDrivingHeight));
  light.Add<Animator>(Whirl(1.2f));
  light.SetActive(false);
  return light;
}

/// Streaks that rush past the camera, round the edge of the picture.
ParticleSystem& BuildSpeedLines(GameObject& cameraRig) {
  // The emitter lies 44 ahead and is turned to blow back towards the camera. At up to 52 a second
  // for 0.4 seconds a streak covers at most 20.8, so it ends well short of the lens. The rate of 0
  // keeps it idle until the rate is raised.
  GameObject& lines = cameraRig.CreateChild("SpeedLines", kForward * 44.f);
  return lines.Add<ParticleSystem>(ParticleSystem::Setup{.space = ParticleSystem::Space::Local,
                                                         .rate = 0.f,
                                                         .shape = ParticleSystem::Shape::Ring,
                                                         .radius = 13.f,
                                                         .coneAngle = 0.f,
                                                         .shapeAngles = {0.f, 180.f, 0.f},
                                                         .lifetime = 0.4f,
                                                         .speed = {42.f, 52.f},
                                                         .size = {0.1f, 0.18f},
                                                         .colorOverLife = {{0.f, Colors::kWhite.WithAlpha(0.f)},
                                                                           {0.4f, Colors::kWhite.WithAlpha(0.85f)},
                                                                           {1.f, Colors::kWhite.WithAlpha(0.4f)}},
                                                         .stretch = 0.13f,
                                                         .style = {.depthTest = false, .inWorld = false}});
}

}  // namespace

void BuildPlayerCar(GameCast& cast) {
  BuildGarageModels(cast);
  GameObject& car = cast.carObject;
  car.Add<Animator>(CityCarAnimator());
  AddTurnSensor(car);
  // BuildRoadGrid must have run by now: Find is followed without a check to the arrow that it adds
  // under the car. CityCarAnimator returns the same shared controller here as for the animator
  // above.
  car.AddAs(cast.car,
            CarController::Setup{.startDirection = CityMap::kStartHeading,
                                 .startRoad = cast.city.roads[CityMap::kStartTile],
                                 .destination = car.CreateChild("Destination", kLookAhead).transform,
                                 .stunStars = BuildStunStars(car),
                                 .touchController = cast.joystick,
                                 .navigationController = cast.navigation,
                                 .missionsController = cast.missions,
                                 .cameraController = cast.cameraController,
                                 .cameraTarget = cast.cameraTarget,
                                 .coinsManager = cast.coins,
                                 .carSaveController = cast.carSave,
                                 .criminalsTarget = car.CreateChild("CriminalsTarget", kForward * 1.5f).transform,
                                 .cityCarAnimatorController = CityCarAnimator(),
                                 .criminalsCaptureZone = cast.captureZone,
                                 .navigationArrow = car.transform.Find("NavigationArrow")->gameObject,
                                 .policeSirenObject = BuildSirenLight(car),
                                 .carModel = BuildFirstModel(car),
                                 .speedEffect = BuildSpeedLines(cast.cameraRig),
                                 .maxSpeedEffectEmission = 45});
  // The collider is on the car object and not on the model, so a change of model leaves its shape
  // alone.
  car.SetTag(Tags::kPlayer).SetLayer(Layers::kPlayer).Add<BoxCollider>(kBodySize, kBodyCentre);
}

}  // namespace Content
