#include "content/garage/garage_scene.h"

#include "content/garage/garage_screen.h"
#include "content/garage/hall.h"
#include "content/garage/padlock.h"
#include "content/menu/showroom.h"
#include "content/models/cars/cars.h"
#include "content/models/portrait.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/input/swipe.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/garage/garage_buttons.h"
#include "game/shell/garage/garage_camera.h"
#include "game/shell/scenes/mission_announcer.h"
#include "game/shell/scenes/scene_switches.h"

namespace Content {
namespace {

using namespace ShopGarage;

/// From the foot of a car.
constexpr Vec3 kCameraPlace{0.f, 4.f, 12.1f};
constexpr Vec3 kCameraAim{0.f, 1.f, 0.f};

const Sprite& Thumbnail(const GameObject& car) {
  static std::map<std::string, Sprite> painted;
  Sprite& thumbnail = painted[car.Name()];
  if (!thumbnail) thumbnail = Portrait(car, {224, 192});
  return thumbnail;
}

SpriteRenderer& AddShadow(GameObject& car, Vec3 carSize) {
  static const Sprite kSoftPatch =
      Sprite::Painted(32, [](Vec2 point) { return 0.5f * Clamp01((1.f - Length(point)) * 2.5f); });
  GameObject& shadow = car.CreateChild("SelectionShadow", kUp * 0.02f);
  shadow.transform.SetLocalEulerAngles(kRight * 90.f).SetLocalScale({carSize.x + 1.7f, carSize.z + 1.2f, 1.f});
  SpriteRenderer& renderer = shadow.Add<SpriteRenderer>(kSoftPatch, Colors::kBlack);
  renderer.pixelsPerUnit = kSoftPatch.Size().x;
  renderer.sortingOrder = -1;
  return renderer;
}

/// Puts the camera where it comes to rest before the saved car as soon as the saves are read, so that it does not sweep
/// in from another bay.
class OpeningShot final : public Component {
 public:
  struct Setup {
    Ref<CarSaveController> saves;
    CarController::CarType service;
  };
  explicit OpeningShot(Setup setup) : _setup(setup) {}

 private:
  void Awake() override {
    const Transform& aim = *_setup.saves->GetOfType(_setup.service)->stand.target;
    transform.SetPosition(aim.TransformPoint(kCameraPlace - kCameraAim)).LookAt(aim.Position());
  }

  Setup _setup;
};

CarModel& ExhibitCar(GameObject& hall, const Cars::GarageCar& design, int bayIndex) {
  GameObject& bay = hall.CreateChild("Bay", Hall::BayPlace(bayIndex));
  GameObject& car = Cars::AddGarageCar(Hall::AddTurntable(bay, design.type), design);
  CarModel& model = *car.Get<CarModel>();
  model.stand = {.CarParams = {Thumbnail(car)},
                 .shadow = AddShadow(car, design.design.size),
                 .selectedParticles = car.CreateChild("Selected").Add<ParticleSystem>(ParticleSystem::Setup{}),
                 .target = bay.CreateChild("CameraTarget", kCameraAim).transform};
  return model;
}

}  // namespace

// The hall is furnished for the mission in hand; the other services' cars are listed, but put away.
void BuildGarageScene() {
  const CarController::CarType service = GarageController::CarTypeFor(BufferedMissionType());
  GameObject& hall = GameObject::Create("Hall");
  GameObject& store = GameObject::Create("OtherCars");
  store.SetActive(false);
  GarageController::Cars cars;
  GarageController::Cars exhibits;
  for (const Cars::GarageCar& car : Cars::Garage()) {
    if (car.type == service) {
      cars.push_back(exhibits.emplace_back(ExhibitCar(hall, car, static_cast<int>(exhibits.size()))));
    } else {
      cars.push_back(Cars::AddGarageCar(store, car).Get<CarModel>());
    }
  }
  Hall::Furnish(hall, service, static_cast<int>(exhibits.size()));

  // Components wake in the order in which they are added: the saves, then the controller, and only then `PlayButton`.
  const auto garage = Ref<GarageController>::Reserve();
  GarageController::Setup setup = BuildGarageScreen(garage);
  setup.sceneLoader = GameObject::Create("SceneLoader").Add<Drivo::SceneLoader>();
  setup.locks = {AddPadlock(*exhibits.back())};
  GameObject& controller = GameObject::Create("Garage");
  const Ref saves = controller.Add<CarSaveController>(cars);
  controller.AddAs(garage, std::move(setup));
  controller.Add<PlayButton>(PlayButton::Setup{garage, saves});
  controller.Add<Swipe>();
  // The start panel of the city's mission board is the only way in, so the way back leads there.
  controller.Add<Lumo::SwitchBackToScene>(Lumo::SwitchBackToScene::Setup{.target_scene = Lumo::Scenes::Game});

  GameObject& camera = AddShowroomCamera(kCameraPlace, kCameraAim, 32.f);
  camera.Add<OpeningShot>(OpeningShot::Setup{saves, service});
  camera.Add<ShopGarage::CameraController>(ShopGarage::CameraController::Setup{.garageController = garage,
                                                                               .distance = kCameraPlace.z,
                                                                               .height = kCameraPlace.y - kCameraAim.y,
                                                                               .rotationDamping = 1.5f,
                                                                               .smoothRotation = true});
}

}  // namespace Content
