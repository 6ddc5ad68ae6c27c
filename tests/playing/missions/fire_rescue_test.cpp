/*
 * Plays the fire mission from gathering water to the result: barrels fill the tank, a house is set
 * on fire, the ladder fetches animals from its windows, and the hose puts out the rest. Most tests
 * share a fixture that loads the scene and takes barrels directly, and reach a stage by calling
 * StartRescue or Arrive. Others bring up their own Player, because they need a different tuning,
 * such as a tank of one barrel or a district where nothing burns. The order matters throughout:
 * the hose comes only after the last animal is saved.
 */
#include <set>

#include "content/city/city_map.h"
#include "content/fire/hose.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_bend.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/missions/fire/fire_car_crane.h"
#include "game/missions/fire/fire_effects.h"
#include "game/missions/fire/fire_hose.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/fire/water_barrel.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/scenes/mission_announcer.h"
#include "tests/playing/city_fixture.h"
#include "tools/playtest/skills/fire.h"
#include "tools/playtest/skills/missions.h"

namespace {

using enum FireWindow::WindowType;
using State = MissionsController::State;

class FireRescue : public CityTest {
 protected:
  void StartRescue() {
    // Set before the load, so that the scene starts with this mission.
    BufferMissionType(MissionType::FireFight);
    SceneManager::Load("Game");
    child.Wait(2.f);
  }

  static void TakeBarrels(int count) {
    // Takes the front one each time, because a barrel that is picked up leaves the list. With true
    // it counts towards the tank; with false it only goes away.
    for (; count > 0; --count) InUse(PoolNames::kWaterBarrel).front()->Get<WaterBarrel>()->PickUp(true);
  }

  void Arrive() {
    StartRescue();
    TakeBarrels(15);
    DriveToFire(child);
  }
};

TEST_F(FireRescue, TheFifteenthBarrelClearsTheRestAndSetsAFarHouseOnFire) {
  StartRescue();
  InUse(PoolNames::kWaterBarrel).front()->Get<WaterBarrel>()->PickUp(false);
  const Slider& gauge = *Player::Find("WaterGauge/Level")->Get<Slider>();
  EXPECT_EQ(gauge.Value(), 0.f);
  for (int taken = 1; taken <= 15; ++taken) {
    // Also holds before the fifteenth barrel: the mission moves on only when the tank is full. The
    // gauge goes up by a fifteenth each time, so 3 barrels show 0.2.
    EXPECT_EQ(MissionsController::CurrentState(), State::FireFightGatheringWater);
    TakeBarrels(1);
    EXPECT_FLOAT_EQ(gauge.Value(), static_cast<float>(taken) / 15.f);
  }
  EXPECT_THAT(InUse(PoolNames::kWaterBarrel), testing::IsEmpty());
  EXPECT_GE(Distance(BurningHouse().transform.Position(), Car().transform.Position()), 100.f);
  EXPECT_EQ(Navigation().CurrentDestinationPoint(), BurningHouse().houseRoad->coordinates);
  EXPECT_EQ(std::ssize(WindowsWith(Fire)), BurningHouse().FiresAmount());
  EXPECT_EQ(std::ssize(WindowsWith(Animal)), BurningHouse().AnimalsAmount());
}

TEST_F(FireRescue, ABarrelTakenInMidBobStaysPutAndBobsAfreshFromThereWhenItIsBack) {
  StartRescue();
  GameObject& barrel = *InUse(PoolNames::kWaterBarrel).front();
  const Transform& visual = *barrel.transform.Find("Model");
  child.Wait(0.3f);
  // Some way into the bob, so the model is not at its resting height. The exact comparison below
  // fails if the bob runs on after the pickup.
  const float stopped = visual.LocalPosition().y;
  barrel.Get<WaterBarrel>()->PickUp(false);
  child.Wait(0.5f);
  EXPECT_EQ(visual.LocalPosition().y, stopped);

  barrel.SetActive(true);
  float low = stopped;
  float high = stopped;
  // The condition is never true, so the wait lasts the full 1.3 seconds and serves only to sample
  // the height.
  child.WaitAtMost(1.3f, [&] {
    low = std::min(low, visual.LocalPosition().y);
    high = std::max(high, visual.LocalPosition().y);
    return false;
  });
  // The new bob rises from the height where the last one stopped, not from the original one.
  EXPECT_NEAR(low, stopped, 0.02f);
  EXPECT_NEAR(high, stopped + WaterBarrel::Setup{}.heightOffset, 0.02f);
}

TEST_F(FireRescue, OnlyAWaitingAnimalAnswersATapAndOnlyWhileTheLadderIsFree) {
  Arrive();
  const std::vector<Ref<FireWindow>> animals = WindowsWith(Animal);
  const Ref<FireWindow> fire = WindowsWith(Fire).front();
  // The fire window comes first and must ignore its tap. The first animal then occupies the
  // ladder, so the tap on the second is lost and just one animal is saved.
  for (const Ref<FireWindow> window : {fire, animals.at(0), animals.at(1)}) child.TapAt(PlaceOf(*window));
  child.Wait(6.f);

  EXPECT_EQ(fire->currentWindowType, Fire);
  EXPECT_EQ(animals[1]->currentWindowType, Animal);
  EXPECT_EQ(BurningHouse().AnimalsAmount(), std::ssize(animals) - 1);
}

TEST_F(FireRescue, TwentyHitsPutOutAFireThatShrinksAndGoesBackToItsPoolWhole) {
  Arrive();
  FireWindow& window = *WindowsWith(Fire).front();
  // A reference to the live setup, so that the checks below see what each hit has changed.
  const ParticleSystem::Setup& flames =
      window.fireParticleController->transform.Find("Flames")->gameObject.Get<ParticleSystem>()->setup;
  int hits = 0;
  while (hits < 10 && window.OnWaterHit()) ++hits;
  // Half of the twenty hits take the size from 8 to 6.4, a fifth less, and the alpha from 1 to
  // 0.6.
  EXPECT_NEAR(flames.size.high, 6.4f, 1e-3f);
  EXPECT_NEAR(flames.colors.front().a, 0.6f, 1e-3f);

  while (window.OnWaterHit()) ++hits;
  // OnWaterHit answers true twenty times and then false, which ends the loop uncounted.
  EXPECT_EQ(hits, 20);
  EXPECT_FALSE(window.fireParticleController->gameObject.ActiveSelf());
  // The flames are pooled, so without this reset the next fire would start small and pale.
  EXPECT_EQ(flames.size.high, 8.f);
  EXPECT_EQ(flames.colors.front().a, 1.f);
}

TEST_F(FireRescue, AFingerThatWasDownBeforeTheHoseCameMustTouchAgain) {
  Arrive();
  const Vec2 flames = PlaceOf(*WindowsWith(Fire).front());
  // Each pass lets go, gives the ladder time to finish and presses the next animal. The last press
  // is still held when the hose comes.
  for (const Ref<FireWindow> window : WindowsWith(Animal)) {
    child.Release();
    child.Wait(5.f);
    child.Press(PlaceOf(*window));
    child.WaitFrames(3);
  }
  // The held finger slides onto the flames, yet only a new press may start the jet.
  child.Move(flames);
  child.Wait(6.f);
  const FireHose& hose = *Player::Find("FireHose")->Get<FireHose>();
  EXPECT_FALSE(hose.IsActive());

  child.Release();
  child.WaitFrames(3);
  child.Press(flames);
  child.WaitFrames(3);
  EXPECT_TRUE(hose.IsActive());
}

TEST_F(FireRescue, TheWaterInTheAirRunsDownToTheSplashWhenTheJetStopsAndGoesWithAPutAwayHose) {
  GameObject& stand = GameObject::Create("Stand");
  FireHose& hose = Content::Fire::AddHose(stand, Camera::Main()->transform);
  hose.SetIsEnabled(true);
  // The pieces of water shown after the jet has stopped: active children of the tail that are
  // named Remains.
  const auto remains = [&hose] {
    std::vector<Ref<GameObject>> shown;
    for (Transform* part : hose.transform.Child(0).Find("JetTail")->Children()) {
      if (part->gameObject.Name() == "Remains" && part->gameObject.ActiveSelf()) shown.push_back(part->gameObject);
    }
    return shown;
  };
  // The place of the shown piece among the tail's children, or -1 if none is shown. It grows as
  // the water runs towards the splash.
  const auto remainIndex = [&hose] {
    const auto& parts = hose.transform.Child(0).Find("JetTail")->Children();
    for (std::size_t index = 0; index < parts.size(); ++index) {
      if (parts[index]->gameObject.ActiveSelf() && parts[index]->gameObject.Name() == "Remains") return int(index);
    }
    return -1;
  };

  const ParticleSystem& spray = *hose.transform.Child(0).Find("JetTail/Spray")->gameObject.Get<ParticleSystem>();

  hose.SetIsActive(true);
  child.WaitFrames(5);
  EXPECT_TRUE(remains().empty()) << "while the jet runs";
  EXPECT_TRUE(spray.IsEmitting());
  // Counted before the stop. Afterwards the spray emits no more, but at least half of these drops
  // must still be flying.
  const int dropsInTheAir = spray.ParticleCount();
  hose.SetIsActive(false);
  child.WaitFrames(1);
  EXPECT_EQ(remains().size(), 1u) << "the frame that the jet stops";
  EXPECT_FALSE(spray.IsEmitting());
  EXPECT_GE(spray.ParticleCount(), dropsInTheAir / 2) << "the drops thrown fly on";
  int last = remainIndex();
  // Starts at 1 for the frame already waited since the stop. The loop ends when no piece is shown,
  // and the frames together must come to about 0.3 seconds.
  int frames = 1;
  for (; remainIndex() >= 0; ++frames) {
    EXPECT_GE(remainIndex(), last);
    last = remainIndex();
    child.WaitFrames(1);
  }
  EXPECT_GE(last, 5);
  EXPECT_NEAR(frames * Time::kFrameSeconds, 0.3f, 0.05f);

  // Turned on again, and put away in mid-fall.
  hose.SetIsActive(true);
  child.WaitFrames(2);
  hose.SetIsActive(false);
  child.WaitFrames(2);
  EXPECT_EQ(remains().size(), 1u);
  // Putting the hose away has to drop the falling water as well, or it would be there when the
  // hose is next taken out.
  hose.SetIsEnabled(false);
  child.WaitFrames(1);
  hose.SetIsEnabled(true);
  child.WaitFrames(1);
  EXPECT_TRUE(remains().empty());
  EXPECT_EQ(spray.ParticleCount(), 0);
}

TEST_F(FireRescue, SteamGoesOffOneSecondAfterItFirstStopsHoweverOftenItIsStoppedMeanwhile) {
  Arrive();
  SteamParticleController& controller = *FindComponent<SteamParticleController>(Include::Inactive);
  const GameObject& steam = controller.gameObject;
  controller.StartEmission();
  controller.StopEmission();
  child.Wait(0.9f);
  // A second stop must not start the second anew: the steam is off 1.2 seconds after the first
  // stop, whereas a fresh count would last until 1.9.
  controller.StopEmission();
  EXPECT_TRUE(steam.ActiveSelf());
  child.Wait(0.3f);
  EXPECT_FALSE(steam.ActiveSelf());

  controller.StartEmission();
  controller.StopEmission();
  child.Wait(0.6f);
  // A start calls off the pending stop, which would otherwise switch the steam off 0.4 seconds
  // later.
  controller.StartEmission();
  child.Wait(1.f);
  EXPECT_TRUE(steam.ActiveSelf());
}

struct Side {
  Direction heading;
  /// Where the truck arrives from, as seen from the house.
  Vec3 fromHouse;
  bool isRight;
};

class HouseSide : public FireRescue, public testing::WithParamInterface<Side> {};

TEST_P(HouseSide, TurnsTheCraneToTheHouseAndLetsTheAnimalsOffOnThatSide) {
  const Side& side = GetParam();
  StartRescue();
  TakeBarrels(15);
  const HouseWithFire& house = BurningHouse();
  CarController& car = Car();
  // Both are set, so that the truck has no turn ahead of it.
  car.movingDirection = car.nextDirection = side.heading;
  car.transform.SetPosition(house.transform.Position() + side.fromHouse + kUp * car.transform.Position().y);
  // As when the truck reaches the house's road.
  Navigation().StopNavigation();
  MissionsController::instance->OnDestinationReached();
  child.Wait(1.2f);

  const FireMissionController& rescue = *FireMissionController::instance;
  const FireTruckComponents& truck = *car.CarModel()->Get<FireTruckComponents>();
  EXPECT_EQ(rescue.HouseOnRightSide(), side.isRight);
  EXPECT_LT(Angle(truck.FireCarCrane()->transform.LocalRotation(), Euler(kUp * (side.isRight ? 90.f : -90.f))), 1.f);
  const auto& path = side.isRight ? truck.RightSavePathTransforms() : truck.LeftSavePathTransforms();
  // The rescued animals' path on the truck begins at the third point of the chosen side.
  EXPECT_LT(Distance(rescue.CharacterOnCarPath().front(), path.at(2)->Position()), 1e-3f);
}

// Heading N and 20 units east of the house, the truck has it to the west, on its left. Heading E
// and 20 units north of it, the house is to the south, on its right.
INSTANTIATE_TEST_SUITE_P(, HouseSide,
                         testing::Values(Side{Direction::N, {20.f, 0.f, 0.f}, false},
                                         Side{Direction::S, {-20.f, 0.f, 0.f}, false},
                                         Side{Direction::E, {0.f, 0.f, 20.f}, true},
                                         Side{Direction::W, {0.f, 0.f, -20.f}, true}));

TEST_F(FireRescue, OnceTheLastFireIsOutTheWaterLeftStaysAsItWasAndCannotRunOut) {
  Arrive();
  SaveAnimals(child);
  const Slider& gauge = *Player::Find("WaterGauge/Level")->Get<Slider>();
  // The finger stays down to the end of the test, so the hose would go on using water if the last
  // fire did not stop that.
  child.Press(Player::At(0.85f, 0.7f));
  child.WaitUntil(
      "the tank is nearly empty", [&] { return gauge.Value() < 0.05f; },
      8.f * static_cast<float>(BurningHouse().FiresAmount()));
  // The fires are put out by direct hits, which take no water, and the gauge is read before
  // another frame passes.
  for (const Ref<FireWindow> window : WindowsWith(Fire)) {
    while (window->OnWaterHit()) {
    }
  }
  const float left = gauge.Value();

  child.WaitUntil("the rescue is celebrated", IsCompletePanelOpen, 3.f);
  EXPECT_EQ(gauge.Value(), left);
  EXPECT_FALSE(IsFailedWindowOpen());
  CloseResult(child);
}

// The hose is put away while the house is still in view, and then the camera goes back behind the car. The turn is
// spread over frames, far from the thirty degrees of a cut, and keeps up with the camera's glide.
constexpr float kSharpestTurnDegrees = 8.f;

TEST_F(FireRescue, EitherWayTheRescueEndsThePictureGoesBackToTheCityWithoutAJump) {
  for (const bool isWon : {true, false}) {
    SCOPED_TRACE(isWon ? "all fires out" : "the water gone");
    Arrive();
    SaveAnimals(child);
    const Transform& camera = Camera::Main()->transform;
    // Taken before the rescue ends, so that the very first frame of the change is measured too.
    Quat rotation = camera.Rotation();
    float curvature = WorldBend::Current().curvature;
    if (isWon) {
      for (const Ref<FireWindow> window : WindowsWith(Fire)) {
        while (window->OnWaterHit()) {
        }
      }
    } else {
      FireMissionController::instance->OnWaterEnd();
    }
    float sharpestTurn = 0.f;
    float sharpestBend = 0.f;
    for (int frame = 0; frame < 240; ++frame) {
      child.WaitFrames(1);
      // The angle of the rotation that leads from the last frame's view to this one.
      sharpestTurn = std::max(sharpestTurn, glm::degrees(glm::angle(glm::inverse(rotation) * camera.Rotation())));
      sharpestBend = std::max(sharpestBend, std::abs(WorldBend::Current().curvature - curvature));
      rotation = camera.Rotation();
      curvature = WorldBend::Current().curvature;
    }
    EXPECT_GT(curvature, 0.f) << "the world is bent again";
    EXPECT_LT(sharpestTurn, kSharpestTurnDegrees);
    // By now curvature holds the final value. No frame may add a twentieth of it, so coming back
    // from a flat world takes more than 20 frames.
    EXPECT_LT(sharpestBend, curvature / 20.f);
    CloseResult(child);
    // Once the result has gone, the camera has turned back to the truck, not away over the roofs.
    const auto offTruck = [&] {
      const Transform& eye = Camera::Main()->transform;
      const Vec3 toTruck = glm::normalize(Car().transform.Position() - eye.Position());
      // Rounding can push the dot product past 1, where acos gives NaN. The max below would then
      // drop that frame unnoticed, hence the clamp.
      return glm::degrees(std::acos(std::clamp(glm::dot(toTruck, eye.Forward()), -1.f, 1.f)));
    };
    float worstOffTruck = 0.f;
    for (int frame = 0; frame < 120; ++frame) {
      worstOffTruck = std::max(worstOffTruck, offTruck());
      child.WaitFrames(1);
    }
    // Behind the truck the camera looks some nine degrees past it, at the road ahead.
    EXPECT_LT(worstOffTruck, 20.f) << "the camera looks at the truck once the screen has cleared";
  }
}

// The panel stops the game while the house is still in view, and the mascot cheers beside the truck.
TEST_F(FireRescue, TheSpeedometerThatComesBackLeavesTheCheeringMascotInViewOnEveryScreen) {
  for (const int width : {960, 1280, 1600}) {
    SCOPED_TRACE(width);
    Arrive();
    child.Resize({width, 720});
    SaveAnimals(child);
    for (const Ref<FireWindow> window : WindowsWith(Fire)) {
      while (window->OnWaterHit()) {
      }
    }
    child.WaitUntil("the rescue is celebrated", IsCompletePanelOpen, 3.f);
    const Camera& camera = *Camera::Main();
    const Vec3 feet = Player::Find("Mascot")->transform.Position();
    // The mascot's height in pixels, from its feet and a point 2.8 units above them, since its
    // size on screen varies with the width and the camera.
    const float height = Distance(camera.WorldToScreenPoint(feet), camera.WorldToScreenPoint(feet + kUp * 2.8f));
    // A cut-out as wide as most of its height, waving arms and all.
    const float rightOfMascot = camera.WorldToScreenPoint(feet).x + 0.4f * height;
    const RectTransform& dial = Player::Find("Speedometer")->Get<Image>()->rectTransform;
    // Half the width is scaled first, because Size alone does not include the scale of the canvas.
    const float leftOfDial = dial.WorldCentre().x - dial.Size().x * dial.transform.WorldScale().x / 2.f;
    EXPECT_LT(rightOfMascot, leftOfDial);
    CloseResult(child);
  }
}

TEST_F(FireRescue, AHouseThatCouldHaveNoAnimalIsRefusedAndHalvesRoundToEven) {
  const std::vector<Ref<FireWindow>> some = FindComponent<HouseWithFire>()->windowsList;
  // The most fires are 2.5, which is 2, and 3.5, which is 4.
  const auto build = [&](const char* name, float share, int windows) {
    GameObject::Create(name).Add<HouseWithFire>(
        HouseWithFire::Setup{.persentsOfFire = share, .windowsList = {some.begin(), some.begin() + windows}});
  };
  child.ExpectError("\"Crowded\" will never burn");
  // (0.733 + 0.1) * 3 = 2.5 rounds to 2 and leaves a window for an animal. Rounded up to 3 it
  // would be refused as well, and the count below would be 2.
  build("Roomy", 2.5f / 3.f - 0.1f, 3);
  // (0.775 + 0.1) * 4 = 3.5 rounds to 4, which could fill all four windows with fire.
  build("Crowded", 0.775f, 4);
  child.WaitFrames(2);
  EXPECT_EQ(child.CountLogged("will never burn"), 1);
}

class EveryBurningHouse : public testing::TestWithParam<Content::Lot> {};

TEST_P(EveryBurningHouse, TheLadderComesToEachWindowThatIsTappedOnATabletOrAPhone) {
  Player::Setup setup{.tuning = {.waterBarrelsNeeded = 1, .burningDistrict = GetParam().district}};
  SkipTutorial(setup);
  Player child(setup);
  StartMission(child, MissionType::FireFight);
  GatherWater(child);
  DriveToFire(child);
  HouseWithFire& house = BurningHouse();
  const auto leaveOnlyAnAnimalIn = [&house](FireWindow& window) {
    // It must not count as the last, which would bring the hose.
    for (house.ResetHouse(); house.AnimalsAmount() < 2; house.ResetHouse()) house.Init();
    // Brings back the animals of earlier passes, so that each window starts with the full pool.
    FireMissionController::instance->FireMissionCharacterPool()->ReturnToPoolEverything();
    window.Init(Animal);
  };

  // The tap is a place on the screen, so each window is tried at both shapes, where it is
  // projected differently.
  for (const Platform::PixelSize screen : {Platform::PixelSize{960, 720}, {1600, 720}}) {
    child.Resize(screen);
    child.WaitFrames(2);
    for (const Ref<FireWindow> window : house.windowsList) {
      leaveOnlyAnAnimalIn(*window);
      SaveAnimal(child, *window);
      EXPECT_LT(Distance(Player::Find("LadderTop")->transform.Position(), window->transform.Position()), 0.2f);
    }
  }
}

/// None on a map that breaks a rule, where every test of the city fails with the rule.
std::vector<Content::Lot> FireLots() {
  // Called while gtest registers the tests, where an exception would get out before any test could
  // report it.
  try {
    return Content::CityMap::Get().FireLots();
  } catch (const Content::BrokenMapRule&) {
    return {};
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryBurningHouse, testing::ValuesIn(FireLots()));

TEST(FireRescueHouseChoice, TakesTheFirstHouseAtLeast100AwayOrElseEachNearOneInTurn) {
  // No house of the city may burn, so the choice is only among those built below.
  Player::Setup setup{.tuning = {.burningDistrict = CityDistricts::None}};
  SkipTutorial(setup);
  Player child(setup);
  child.ExpectError("No house of this scene can burn");
  EnterGame(child);
  const std::vector<Ref<FireWindow>> some = FindComponent<HouseWithFire>(Include::Inactive)->windowsList;
  FireMissionController& rescue = *FireMissionController::instance;
  const auto build = [&](float distance) {
    GameObject& house = GameObject::Create(fmt::format("{} away", distance));
    house.transform.SetPosition(CarController::instance->transform.Position() + kRight * distance);
    const auto point = [&house] { return Ref(house.CreateChild("Point").transform); };
    house.Add<HouseWithFire>(HouseWithFire::Setup{.persentsOfFire = 0.1f,
                                                  .persentsOfAnimals = 0.5f,
                                                  .windowsList = {some.begin(), some.begin() + 2},
                                                  .cameraPosition = point(),
                                                  .carPosition = point(),
                                                  .smokeParticlesObjects = house.CreateChild("Smoke")});
  };
  const auto choose = [&rescue] {
    rescue.InitHouseWithFire();
    return rescue.CurrentHouseWithFire()->gameObject.Name();
  };

  for (const float distance : {30.f, 40.f, 99.9f}) build(distance);
  child.WaitFrames(2);
  // Compared as a set: the order is free, but three calls must name three different houses, as a
  // repeated one would leave only two names.
  EXPECT_EQ(std::set({choose(), choose(), choose()}), std::set<std::string>({"30 away", "40 away", "99.9 away"}));

  build(100.f);
  child.WaitFrames(2);
  // Exactly 100 is far enough. Once such a house exists, the near ones are no longer taken in
  // turn.
  for (int round = 0; round < 3; ++round) EXPECT_EQ(choose(), "100 away");
}

TEST(FireRescueWithoutHouses, IsAnErrorAtLoadAndFailsWhenTheTankIsFull) {
  Player::Setup setup{.tuning = {.waterBarrelsNeeded = 1, .burningDistrict = CityDistricts::None}};
  SkipTutorial(setup);
  Player child(setup);
  child.ExpectError("No house of this scene can burn");
  StartMission(child, MissionType::FireFight);
  EXPECT_GT(child.CountLogged("No house of this scene can burn"), 0);

  // One barrel fills the tank here. With no house to set on fire, the mission has to fail openly
  // instead of waiting for ever.
  MissionsController::instance->OnWaterBarrelPicked();
  EXPECT_TRUE(IsFailedWindowOpen());
  CloseResult(child);
}

}  // namespace
