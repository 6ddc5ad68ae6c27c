/*
 * Sets out the main menu's scene: a pool, a camera, the town with its clouds, crews and walkers,
 * and finally the interface. What stands or moves in the street hangs under the one Town object,
 * so that is made first. References to the clouds and speakers gather in a
 * MainMenuController::Setup, which BuildMenuScreen takes over at the end, so they have to be in it
 * by then.
 */
#include "content/menu/main_menu.h"

#include "content/figures/figures.h"
#include "content/figures/speaker.h"
#include "content/menu/menu_screen.h"
#include "content/menu/menu_town.h"
#include "content/menu/showroom.h"
#include "content/models/cars/cars.h"
#include "content/models/kit/kit.h"
#include "engine/physics/rigidbody.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/scenery/repeatable_move.h"
#include "game/shell/menu/menu_figures.h"
#include "game/world/people/random_skeleton_animation.h"

namespace Content {
namespace {

using Speaker = MenuSpeakerPerson::MenuPersonType;

/// A service's car and its driver, in the front of the picture.
struct Crew {
  // Must equal the name of a design in Cars::Garage(), because AddCar relies on finding it.
  std::string_view car;
  Vec3 carPlace;
  float carYaw;
  Speaker speaker;
  // Names the driver's object too, besides choosing the figure's skin.
  const char* skin;
  Vec3 driverPlace;
};

constexpr float kCarScale = 1.15f;
constexpr float kSpeakerHeight = 2.5f;
constexpr std::array<Crew, 3> kCrews{{
    {"Taxi1", {-0.6f, 0.f, -2.f}, 22.f, Speaker::TaxiDriver, Figures::Skins::kTaxiDriver, {2.1f, 0.f, 1.4f}},
    {"PoliceCar1", {5.9f, 0.f, -1.6f}, -42.f, Speaker::Policeman, Figures::Skins::kOfficer, {7.f, 0.f, 2.6f}},
    {"FireTruck1", {-7.3f, 0.f, -1.6f}, 46.f, Speaker::Fireman, Figures::Skins::kFirefighter, {-3.4f, 0.f, 1.8f}},
}};

void AddCar(GameObject& town, const Crew& crew) {
  const auto nameOf = [](const Cars::GarageCar& car) { return std::string_view(car.design.name); };
  GameObject& car = Cars::AddGarageCar(town, *std::ranges::find(Cars::Garage(), crew.car, nameOf));
  car.transform.SetPosition(crew.carPlace).SetEulerAngles(kUp * crew.carYaw).SetLocalScale(kCarScale);
}

// The sign of the driver's x decides which way he faces: the taxi driver at 2.1 gets a scaleX of
// -1, the fireman at -3.4 gets 1. The controller is static, so the speakers share one that is
// built on the first call.
MenuSpeakerPerson& AddSpeaker(GameObject& town, const Crew& crew) {
  static const SharedController kController =
      Figures::SpeakerController({"Idle", "wave", "standIdle", "clap"}, MenuRandomAnimationBehaviour::OnStateExit);
  GameObject& object = town.CreateChild(crew.skin, crew.driverPlace);
  // They all look toward the play button.
  Figures::MakeFigure(object, {.skin = crew.skin, .height = kSpeakerHeight}).skeleton.scaleX =
      -Sign(crew.driverPlace.x);
  object.Add<Animator>(kController);
  return object.Add<MenuSpeakerPerson>(crew.speaker);
}

/// Walks along the far pavement from out of sight on one side to out of sight on the other, where it is dressed anew.
void AddWalker(GameObject& town, float fromX, float turnX, float z) {
  constexpr float kHeight = 1.5f;
  constexpr float kLegSeconds = 24.f;
  GameObject& walker = town.CreateChild("Walker");
  GameObject& figure = Figures::AddFigure(walker, {.animation = "walk_1_main", .height = kHeight}).gameObject;
  // The points belong to the town and not to the walker, or they would move along with it.
  const auto point = [&](float x) -> Ref<Transform> {
    return town.CreateChild("Point", {x, MenuTown::kPavementHeight, z}).transform;
  };
  // A walker who starts at x = 20 passes the turning point at 0 and ends at -21, which counts as
  // rightward in the picture. Keep turnX between the two ends: both flips are the same, so the
  // figure faces one way for the whole walk.
  const bool walksRight = fromX > 0.f;
  walker.Add<MenuCharacter>(
      MenuCharacter::Setup{.randomAnimation = figure.Add<RandomSkeletonAnimation>(RandomSkeletonAnimation::Setup{
                               .autoDestroy = false,
                               .m_IgnoredSkins = Figures::CostumeSkins(),
                               .m_RandomAnimations = {kWalkAnimations.begin(), kWalkAnimations.end()},
                               .m_RandomizeStartFrame = true}),
                           .firstPoint = point(fromX),
                           .secondPoint = point(turnX),
                           .thirdPoint = point(-Sign(fromX) * MenuTown::kOutOfSightX),
                           .firstFlip = walksRight,
                           .secondFlip = walksRight,
                           .movingTime = kLegSeconds});
}

std::vector<Ref<RepeatableMove>> AddClouds(GameObject& town) {
  constexpr float kSkyHalfWidth = 85.f;
  struct Cloud {
    Vec3 place;
    float scale;
    float speed;
  };
  // One set of meshes serves all six clouds.
  static const ModelMeshes kCloud = MenuTown::Cloud();
  std::vector<Ref<RepeatableMove>> clouds;
  for (const Cloud& cloud : {Cloud{{44.f, 15.f, -80.f}, 2.6f, 0.7f}, Cloud{{8.f, 9.f, -88.f}, 1.8f, 0.45f},
                             Cloud{{-28.f, 15.f, -82.f}, 2.4f, 0.6f}, Cloud{{-54.f, 9.f, -90.f}, 2.f, 0.4f},
                             Cloud{{70.f, 11.f, -86.f}, 2.2f, 0.5f}, Cloud{{-14.f, 25.f, -84.f}, 2.f, 0.8f}}) {
    GameObject& object = AddPart(town, "Cloud", kCloud, cloud.place);
    object.transform.SetLocalScale(cloud.scale);
    // Both ends keep the cloud's own height and depth, so the path runs along x alone, from 85 to
    // -85. The places above spread the clouds out along it.
    clouds.emplace_back(
        object.Add<RepeatableMove>(RepeatableMove::Setup{.startPosition = {kSkyHalfWidth, cloud.place.y, cloud.place.z},
                                                         .endPosition = {-kSkyHalfWidth, cloud.place.y, cloud.place.z},
                                                         .movingSpeed = cloud.speed}));
  }
  return clouds;
}

/// What a developer's key drops from the sky.
void BuildBall(GameObject& ball) {
  ball.transform.SetPosition({0.f, 10.f, 2.f});
  AddModel(ball, Sphere(0.5f, Palette::kRed).Glossy());
  // A body that is not kinematic is moved by physics, so the ball falls.
  ball.Add<Rigidbody>().SetKinematic(false);
}

}  // namespace

void BuildMainMenu() {
  GameObject::Create("PoolManager")
      .Add<PoolManager>(PoolManager::Setup{.pools = {{PoolNames::kSphere, {"Sphere", BuildBall}, 1}}});
  AddShowroomCamera({0.f, 5.6f, 18.5f}, {0.f, 2.7f, 0.f}, 33.f);

  GameObject& town = GameObject::Create("Town");
  MenuTown::Build(town);
  MainMenuController::Setup menu{.clouds = AddClouds(town)};
  for (const Crew& crew : kCrews) {
    AddCar(town, crew);
    menu.speakers.emplace_back(AddSpeaker(town, crew));
  }
  // With the pavement's middle at -9, the four lanes lie at z = -8.4, -8.8, -9.2 and -9.6, so
  // walkers who meet pass at different depths.
  AddWalker(town, 20.f, 0.f, MenuTown::kPavementZ + 0.6f);
  AddWalker(town, -19.f, 1.f, MenuTown::kPavementZ + 0.2f);
  AddWalker(town, 16.f, -3.f, MenuTown::kPavementZ - 0.2f);
  AddWalker(town, -15.f, 4.f, MenuTown::kPavementZ - 0.6f);

  BuildMenuScreen(std::move(menu));
}

}  // namespace Content
