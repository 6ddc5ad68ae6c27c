/*
 * Plays the fire rescue through three scenarios: one complete rescue, one that runs out of water,
 * and one run for each burning house with each truck. A run begins a mission, gathers water,
 * drives to the fire, saves the animals and only then turns the water on the flames or lets it run
 * out. The helpers share no state of their own; they read the game's singletons, BurningHouse()
 * and objects found by name, so they rely on being called in that order. After a result is closed,
 * the checks turn to the street, the coins and the camera.
 */
#include "tools/playtest/skills/fire.h"

#include "content/city/city_map.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/world_bend.h"
#include "engine/ui/event_system.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/missions/fire/fire_mission_character.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/progress/game_settings.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

using enum FireWindow::WindowType;

// The two screens are far apart in shape: 960/720 is 4:3 and 1600/720 is 20:9, the shapes that
// RescueWith puts into the names of its shots.
constexpr Platform::PixelSize kTablet{960, 720};
constexpr Platform::PixelSize kPhone{1600, 720};
/// For the camera to come back from the house to its place behind the truck.
constexpr float kCameraReturnSeconds = 1.5f;

// Cuts the drive for water down to a single barrel. WholeRescue is prepared without it, and so can
// expect the full fifteen.
void NeedOneBarrel(Player::Setup& setup) {
  SkipTutorial(setup);
  setup.tuning.waterBarrelsNeeded = 1;
}

// Turns the found reference into a plain yes or no, so a missing object counts as not shown and is
// no failure in itself.
bool IsShown(std::string_view name) { return static_cast<bool>(Player::Find(name)); }

float DistanceToCar(const Transform& thing) {
  return Distance(thing.Position(), CarController::instance->transform.Position());
}

/// Saves one, and checks on the way that the ladder really carries it.
void WatchRescue(Player& child, FireWindow& window, std::string_view shot) {
  // A reference, so each later Position() gives the animal's place at that moment. The sill, the
  // ladder's ends and the feet are copied as points and stay as they were when read.
  const Transform& animal = window.fireCharacterRef->transform;
  const Vec3 sill = window.transform.Position();
  // Counted before the tap, since the rescue is recognised by the number falling below this one.
  const int left = BurningHouse().AnimalsAmount();
  WaitToSeeAnimal(child, window);
  child.TapAt(PlaceOf(window));
  child.WaitUntil(
      "the animal steps out", [&] { return Distance(animal.Position(), sill) > 0.01f; }, 2.f);
  // The ladder's ends are read only once the animal has moved off the sill; read before the tap,
  // they would not be those of a ladder put up to this window.
  const Vec3 top = Player::Find("LadderTop")->transform.Position();
  const Vec3 foot = Player::Find("FirstLadder")->transform.Position();
  child.Expect(Distance(top, sill) < 0.2f, "the ladder touches the window");

  child.Wait(0.6f);
  const Vec3 feet = animal.Position();
  // The length of a cross product with a unit vector is the distance from the line. With the foot
  // at the origin, the top at (0, 3, 4) and the feet at (0.05, 1.5, 2), the direction is (0, 0.6,
  // 0.8) and the length 0.05, which passes. The line has no ends, so the distance of over 1 from
  // the top is needed as well, to show that the animal has left the window.
  child.Expect(Distance(feet, top) > 1.f && Length(Cross(feet - foot, Normalized(top - foot))) < 0.1f,
               "the animal is on its way along the ladder");
  child.Shot(shot);
  child.WaitUntil(
      "the animal is safe", [left] { return BurningHouse().AnimalsAmount() < left; }, 3.f);
  child.WaitFrames(2);
  // Height alone is not enough: PlaceOf must also yield a place on the screen, or the check fails.
  child.Expect(std::abs(animal.Position().y - Content::kGroundHeight) < 0.05f && Player::PlaceOf(animal.gameObject),
               fmt::format("the animal stands on the pavement, in view, not at ({:.2f}, {:.2f}, {:.2f})",
                           animal.Position().x, animal.Position().y, animal.Position().z));
}

/// Closes the result, and answers what that paid. Every fifth vehicle that passes pays a coin of its own.
int RewardForClosing(Player& child) {
  // Takes out the coins that passing vehicles paid, in whole fives. With 50 coins and 9 entries
  // logged the balance is 50 - 1 = 49; if the result pays 100 while a tenth vehicle passes, it is
  // 151 - 2 = 149, and the difference is still 100.
  const auto balance = [&child] { return CoinsManager::instance->Coins() - child.CountLogged(">REWARD<") / 5; };
  const int before = balance();
  CloseResult(child);
  return balance() - before;
}

/// Once the camera is back behind the truck, on a tablet and on a long phone.
void ExpectRescuedInViewOfTheStreet(Player& child, const HouseWithFire& house) {
  // Both sizes are checked after this one wait. The phone comes last and its size is left in
  // place, so shots that callers take afterwards show the long screen.
  child.Wait(kCameraReturnSeconds);
  for (const Platform::PixelSize screen : {kTablet, kPhone}) {
    child.Resize(screen);
    child.WaitFrames(2);
    ExpectRescuedInView(child, house,
                        fmt::format("back in the street on a screen of {}x{}", screen.width, screen.height));
  }
}

/// A failed rescue takes its animals away; a successful one leaves them standing at `rescuedFrom`.
void ExpectCityAgain(Player& child, float nearPlane, const HouseWithFire* rescuedFrom) {
  // The near plane is compared exactly, so the camera must get back the very value it had, not one
  // close to it. The caller has to read that value before the truck reaches the fire.
  child.Expect(CameraController::instance->GetCameraMode() == CameraMode::City &&
                   Camera::Main()->nearClipPlane == nearPlane && WorldBend::Current().curvature > 0.f,
               "the camera is as it was before the fire");
  // RunDry passes null, as no animals are left standing to look for; the screen then keeps its
  // size too.
  if (rescuedFrom) ExpectRescuedInViewOfTheStreet(child, *rescuedFrom);
  child.Expect(!IsShown("FireHose") && !IsShown("FireGauge") && !IsShown("WaterGauge") && !IsShown("Flames") &&
                   !IsShown("Steam"),
               "nothing of the rescue is left in view");
  ExpectNextOffer(child);
  child.Shot("afterwards");
  DriveOnUntil(child, "the truck has driven on", [] { return DistanceToCar(BurningHouse().transform) > 40.f; });
}

void WholeRescue(Player& child) {
  StartMission(child, MissionType::FireFight);
  // Read while the truck is still in the street, as the measure for the camera that
  // ExpectCityAgain finds at the end.
  const float nearPlane = Camera::Main()->nearClipPlane;
  child.Wait(1.5f);
  DriveOnUntil(child, "a barrel is near", [] {
    // The search for a barrel runs on every fifteenth frame only; on the others the reference is
    // null and the time alone decides. After 20 seconds in the scene the drive ends anyway, so a
    // barrel that never comes near costs the picture and not the run.
    const Ref<GameObject> barrel = Time::FrameCount() % 15 == 0 ? NearestSeenBarrel() : nullptr;
    return (barrel && DistanceToCar(barrel->transform) < 20.f) || Time::SinceSceneLoad() > 20.f;
  });
  child.Shot("barrel");
  GatherWater(child);
  child.Expect(MissionsController::instance->currentGatheredWaterBarrels == 15, "fifteen barrels fill the tank");
  FollowArrowUntil(child, "the fire is near", [] { return DistanceToCar(BurningHouse().transform) < 30.f; });
  child.Shot("approach");
  DriveToFire(child);
  const HouseWithFire& house = BurningHouse();

  child.WaitUntil(
      "a finger shows where to tap", [] { return IsShown("Finger"); }, 7.f);
  child.Shot("hint");
  // Collected once, before the first rescue, so that the loop and the washing below work on the
  // same windows whatever the rescues change. At least one must hold an animal, or back() has
  // nothing to give.
  const std::vector<Ref<FireWindow>> rescued = WindowsWith(Animal);
  for (const Ref<FireWindow> window : rescued) WatchRescue(child, *window, "ladder");
  child.Wait(3.f);
  child.Shot("hose");
  ExpectRescuedInView(child, house, "at the fire");

  FireMissionCharacter& animal = *rescued.back()->fireCharacterRef;
  // The animal's position is at its feet, which WatchRescue found at the height of the ground, so
  // the water is aimed 0.7 higher, at the body.
  child.Move(Camera::Main()->WorldToScreenPoint(animal.transform.Position() + kUp * 0.7f));
  child.WaitUntil(
      "the animal is washed", [&] { return animal.isCharacterWashed; }, 2.f);
  child.Wait(0.3f);
  child.Shot("washed");
  // The finger now rests on this one fire for 1 + 2.2 + 1.1 = 4.3 seconds while the shots follow
  // its end. Nothing is checked here, so a change in how fast fires go out shows only in the
  // pictures.
  child.Move(PlaceOf(*WindowsWith(Fire).front()));
  child.Wait(1.f);
  child.Shot("spraying");
  child.Wait(2.2f);
  child.Shot("dwindling");
  child.Wait(1.1f);
  child.Shot("praise");
  HoseOutFires(child);

  child.WaitUntil("the rescue is celebrated", IsCompletePanelOpen, 3.f);
  child.Wait(1.f);
  child.Shot("complete");
  child.Expect(RewardForClosing(child) == 100, "the rescue pays 100 coins");
  child.Expect(GameSettings::IsMissionOfTypeCompleted(MissionType::FireFight), "the rescue counts");
  ExpectCityAgain(child, nearPlane, &house);
}

void RunDry(Player& child) {
  StartMission(child, MissionType::FireFight);
  const float nearPlane = Camera::Main()->nearClipPlane;
  GatherWater(child);
  DriveToFire(child);
  SaveAnimals(child);

  // The time allowed grows with the fires: three of them give 24 seconds until the warning has to
  // come.
  const float seconds = 8.f * static_cast<float>(BurningHouse().FiresAmount());
  child.Move(PlaceOf(*WindowsWith(Fire).front()));
  child.Wait(1.f);
  // The finger leaves the fire after one second, since this run needs the water to be gone before
  // the fires are.
  child.Move(Player::At(0.85f, 0.7f));
  child.WaitUntil(
      "the gauge warns", [] { return IsShown("OutOfWater"); }, seconds);
  child.Shot("low-water");
  // Waiting in vain is the success here. With three fires it lasts 0.2 * 24 + 0.8 = 5.6 seconds,
  // in which no result may open; the failure then has half a second more to appear. A warning that
  // came too late or too early breaks one of the two.
  child.Expect(!child.WaitAtMost(0.2f * seconds + 0.8f, IsResultOpen), "a fifth of the water was left at the warning");
  child.WaitUntil("the water is gone", IsFailedWindowOpen, 0.5f);
  child.Wait(1.f);
  child.Shot("failed");

  // RewardForClosing also closes the window, so it has to stay on the left of the &&, where it is
  // sure to run before the mission's state is read.
  child.Expect(RewardForClosing(child) == 0 && !GameSettings::IsMissionOfTypeCompleted(MissionType::FireFight),
               "a failed rescue neither pays nor counts");
  ExpectCityAgain(child, nearPlane, nullptr);
}

/// Only some windows hold an animal or a fire, so for the rest this follows the finger's ray and the water's.
void ExpectEveryWindowWithinReach(Player& child) {
  const Camera& camera = *Camera::Main();
  for (const Ref<FireWindow> window : BurningHouse().windowsList) {
    // Only the first collider along the ray counts, and it must belong to this very window;
    // anything that stands in front makes the answer false, as does a ray that meets nothing
    // within 100.
    const auto leadsToWindow = [window](const Ray& ray) {
      const std::optional<RayHit> hit = Physics::Raycast(ray, 100.f);
      return hit && &hit->collider->gameObject == &window->gameObject;
    };
    const Vec2 place = PlaceOf(*window);
    // A share of the screen makes the bounds hold for both sizes. On 960x720 the window must lie
    // between 96 and 864 across and between 144 and 662.4 in height.
    const Vec2 share = place / Screen::Size();
    child.Expect(share.x > 0.1f && share.x < 0.9f && share.y > 0.2f && share.y < 0.92f && !EventSystem::HitTest(place),
                 "the window is well inside the screen, and clear of the display");
    child.Expect(leadsToWindow(camera.ScreenPointToRay(place)), "a tap reaches the window");

    // Counted before the press, so that hits logged for earlier windows do not pass for one on
    // this window.
    const int hits = child.CountLogged("SucessfullHit");
    child.Press(place);
    child.WaitFrames(4);
    const Vec3 eye = camera.transform.Position();
    // The second ray runs from the camera through the hose's position. It is followed only when a
    // new hit was logged, so the hose is not looked up before the water has proved to be on.
    child.Expect(child.CountLogged("SucessfullHit") > hits &&
                     leadsToWindow({eye, Normalized(Player::Find("FireHose")->transform.Position() - eye)}),
                 "the water reaches the window");
    // Lets go, so that the next window starts with a press of its own.
    child.Release();
    child.Wait(0.3f);
  }
}

void RescueWith(Player& child, const std::string& truck) {
  EnterGame(child);
  // The garage is reached by leaving the game, and the adverts' layer needs some seconds before
  // that, as in the garage scenario.
  child.Wait(6.f);
  ChooseMission(child, MissionType::FireFight);
  WaitForGarage(child);
  ChooseCar(child, truck);
  LeaveGarage(child);
  ArriveAt(child, "Game");
  child.Expect(CarController::instance->CarModel()->Get<ShopGarage::CarModel>()->ItemName == truck,
               "the chosen truck drives");
  GatherWater(child);
  DriveToFire(child);

  // The first tap comes at once, while the truck is still parking.
  const std::string house = BurningHouse().gameObject.Name();
  // The screens alternate from animal to animal: the first is saved on the tablet, the second on
  // the phone, the third on the tablet again. This shows both shapes without saving any animal
  // twice.
  bool isWide = false;
  for (const Ref<FireWindow> window : WindowsWith(Animal)) {
    child.Resize(isWide ? kPhone : kTablet);
    child.WaitFrames(2);
    WatchRescue(child, *window, house + (isWide ? "-20x9" : "-4x3"));
    isWide = !isWide;
  }
  // Held as a reference until after the result is closed, so the house has to outlast its mission.
  const HouseWithFire& burning = BurningHouse();
  for (const Platform::PixelSize screen : {kPhone, kTablet}) {
    child.Resize(screen);
    child.WaitFrames(2);
    ExpectEveryWindowWithinReach(child);
    ExpectRescuedInView(child, burning, fmt::format("at {} on a screen of {}x{}", house, screen.width, screen.height));
  }
  child.Shot(house + "-rescued");
  HoseOutFires(child);
  child.WaitUntil("the rescue is celebrated", IsCompletePanelOpen, 3.f);
  CloseResult(child);
  ExpectRescuedInViewOfTheStreet(child, burning);
  child.Shot(house + "-afterwards");
}

// Runs while fireHouses is being initialised, before any scenario is played. An exception that
// left it there would end the whole program, hence the catch. Otherwise each lot gives five runs,
// one for each truck, so four lots make twenty.
std::vector<Run> EveryHouseWithEveryTruck() {
  std::vector<Content::Lot> lots;
  try {
    lots = Content::CityMap::Get().FireLots();
  } catch (const Content::BrokenMapRule&) {
    // Its one run then fails at the game's start, which says what the map breaks.
    return {{.play = [](Player&) {}}};
  }
  std::vector<Run> runs;
  for (const Content::Lot& lot : lots) {
    // The district is copied into the function, because the lots are gone by the time a run calls
    // it. The truck below can stay a bare pointer, as string literals last as long as the program.
    const auto prepare = [district = lot.district](Player::Setup& setup) {
      NeedOneBarrel(setup);
      setup.tuning.burningDistrict = district;
    };
    for (const char* truck : {"FireTruck1", "FireTruck2", "FireTruck3", "FireTruck4", "FireTruck5"}) {
      runs.push_back({prepare, [truck](Player& child) { RescueWith(child, truck); }});
    }
  }
  return runs;
}

const Scenario fire("fire", {{.prepare = SkipTutorial, .play = WholeRescue}});
const Scenario fireDry("fire-dry", {{.prepare = NeedOneBarrel, .play = RunDry}});
const Scenario fireHouses("fire-houses", EveryHouseWithEveryTruck());

}  // namespace
