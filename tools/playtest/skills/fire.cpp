/*
 * Plays a fire rescue as a child would, acting on what can be seen on the screen. The truck first
 * hunts for water barrels, then follows the arrow to the house, where the animals are saved before
 * the fires are hosed out. The hunt keeps its memory in a `WaterHunt` that is passed from frame to
 * frame, and the caller compares that memory with the game's barrel count. Elsewhere the windows'
 * current types show what is left to do. The steps rely on the mission state that the one before
 * leaves behind, so their order matters.
 */
#include "tools/playtest/skills/fire.h"

#include "content/city/city_map.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_renderer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/selectable.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/roads/road.h"
#include "game/missions/fire/fire_effects.h"
#include "game/missions/fire/fire_mission_character.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/fire/water_barrel.h"
#include "game/missions/flow/missions_controller.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/screens.h"

using State = MissionsController::State;
using enum FireWindow::WindowType;

namespace {

/// A child looks round every so often, not at every frame.
constexpr int kGlanceFrames = 15;
// Longer than the limit of a single drive, since the hunt may take several rounds of the stops.
constexpr float kLongestHuntSeconds = 600.f;
/// An animal may still be climbing into its window.
constexpr float kLongestLookSeconds = 3.f;

// Sorted from the nearest to the farthest, which the callers rely on when they take the first
// match. The list is a copy, so dropping barrels from it leaves the pool as it is.
std::vector<Ref<GameObject>> ActiveBarrels() {
  std::vector<Ref<GameObject>> barrels = PoolManager::GetPoolByName(PoolNames::kWaterBarrel)->pooledObjects;
  std::erase_if(barrels, [](Ref<GameObject> barrel) { return !barrel->ActiveInHierarchy(); });
  const Vec3 car = CarController::instance->transform.Position();
  std::ranges::sort(barrels, {}, [car](Ref<GameObject> barrel) { return Distance(barrel->transform.Position(), car); });
  return barrels;
}

}  // namespace

Ref<GameObject> NearestSeenBarrel() {
  for (const Ref<GameObject> barrel : ActiveBarrels()) {
    if (Player::IsSeen(*barrel)) return barrel;
  }
  return nullptr;
}

void SteerForWater(Player& child, WaterHunt& hunt) {
  // A taken barrel stops being the goal at once, but stays in `seen` until the next look, so that
  // `GatherWater` can still find it there.
  if (hunt.goal && !hunt.goal->ActiveInHierarchy()) hunt.goal = nullptr;
  // The first call always looks. After a look in frame 100 the next comes in frame 115, and
  // steering in between uses what is remembered.
  if (!hunt.lookedAt || Time::FrameCount() >= *hunt.lookedAt + kGlanceFrames) {
    hunt.lookedAt = Time::FrameCount();
    std::erase_if(hunt.seen, [](Ref<GameObject> barrel) { return !barrel || !barrel->ActiveInHierarchy(); });
    hunt.hidden.clear();
    hunt.nearest = "there was none";
    bool isNamed = false;
    // A barrel once seen is remembered, so only the others need a look.
    for (const Ref<GameObject> barrel : ActiveBarrels()) {
      if (std::ranges::find(hunt.seen, barrel) != hunt.seen.end()) continue;
      if (const std::optional<std::string> why = Player::WhyUnseen(*barrel)) {
        // The barrels come nearest first, so only the first unseen one may set the reason.
        if (!std::exchange(isNamed, true)) hunt.nearest = *why;
        if (Player::HiddenBehind(*barrel)) hunt.hidden.push_back(barrel);
      } else {
        hunt.seen.push_back(barrel);
      }
    }
    // A goal is chosen only when there is none, so a nearer barrel that comes into view later does
    // not make the truck change its mind halfway.
    if (!hunt.goal && !hunt.seen.empty()) {
      const Vec3 car = CarController::instance->transform.Position();
      hunt.goal = std::ranges::min(
          hunt.seen, {}, [car](Ref<GameObject> barrel) { return Distance(barrel->transform.Position(), car); });
    }
  }
  const Ref<Road> on = CarController::instance->currentRoad;
  // A stop counts as visited once the car is on its tile, even while it is driving to a barrel.
  if (on && on->isAllowedToStop && std::ranges::count(hunt.stopsVisited, on->coordinates) == 0) {
    hunt.stopsVisited.push_back(on->coordinates);
    // With three stops, reaching the third leaves only that one in the list and adds a round.
    // Without the restart no stop would be wanted any more, and the car would just go straight on.
    if (hunt.stopsVisited.size() == Content::CityMap::Get().Stops().size()) {
      hunt.stopsVisited = {on->coordinates};
      ++hunt.roundsOfStops;
    }
  }
  if (!hunt.goal && NavigationController::instance->IsNavigationActive()) return SteerByArrow(child);
  if (!hunt.goal) {
    return SteerToward(child, [&hunt](const Road& tile) {
      return tile.isAllowedToStop && std::ranges::count(hunt.stopsVisited, tile.coordinates) == 0;
    });
  }
  const Ref<Road> road = hunt.goal->Get<WaterBarrel>()->roadReference;
  SteerToward(child, [road](const Road& tile) { return road.Get() == &tile; });
}

void GatherWater(Player& child) {
  WaterHunt hunt;
  // The count may not start at zero, so only a rise from here on is checked.
  int gathered = MissionsController::instance->currentGatheredWaterBarrels;
  const auto isFull = [&] {
    // Each barrel that the truck takes must be one that the child has seen, or that was drawn in view but hidden
    // behind something, such as a van or the truck itself, which the truck may well drive through.
    const int now = MissionsController::instance->currentGatheredWaterBarrels;
    const auto isTaken = [](Ref<GameObject> barrel) { return !barrel->ActiveInHierarchy(); };
    // This comes before the state is tested, so the barrel that fills the tank is checked too. It
    // also comes before `SteerForWater`, whose look would drop taken barrels from both lists.
    if (now > gathered && std::ranges::none_of(hunt.seen, isTaken) && std::ranges::none_of(hunt.hidden, isTaken)) {
      child.Fail(fmt::format(
          "the truck took a water barrel that the child never saw (at the last look, the nearest unseen: {})",
          hunt.nearest));
    }
    gathered = now;
    // The game's own change of state ends the hunt, so the number of barrels needed is not
    // repeated here.
    if (MissionsController::CurrentState() == State::FireFightMovingToFire) return true;
    SteerForWater(child, hunt);
    return false;
  };
  // Returns false when time runs out instead of failing there, which leaves room for the fuller
  // report below.
  const bool isFilled = child.WaitAtMost(kLongestHuntSeconds, isFull);
  child.Release();
  if (isFilled) return;
  std::string unvisited;
  int unvisitedCount = 0;
  for (const RoadCoordinates stop : Content::CityMap::Get().Stops()) {
    if (std::ranges::count(hunt.stopsVisited, stop) > 0) continue;
    unvisited += (unvisitedCount++ == 0 ? "" : " ") + stop.ToString();
  }
  child.Fail(fmt::format(
      "the tank is not full after {} s: {} (the car went round all {} stops {} times and has yet to visit {} of them "
      "this time: {}; at the last look, the nearest unseen barrel: {})",
      kLongestHuntSeconds,
      hunt.seen.empty() ? "no water barrel came into view" : "the barrels in view were not reached",
      Content::CityMap::Get().Stops().size(), hunt.roundsOfStops, unvisitedCount, unvisited, hunt.nearest));
}

void DriveToFire(Player& child) {
  FollowArrowUntil(child, "the truck is at the fire",
                   [] { return MissionsController::CurrentState() == State::FireFightFireExtinguishing; });
  child.WaitFrames(2);
}

HouseWithFire& BurningHouse() { return *FireMissionController::instance->CurrentHouseWithFire(); }

// A copy that keeps its windows even if their types change while a caller goes through it.
std::vector<Ref<FireWindow>> WindowsWith(FireWindow::WindowType type) {
  std::vector<Ref<FireWindow>> windows = BurningHouse().windowsList;
  std::erase_if(windows, [type](Ref<FireWindow> window) { return window->currentWindowType != type; });
  return windows;
}

Vec2 PlaceOf(const FireWindow& window) {
  // The window's own position lies below its middle, hence the 1.2 upward.
  return Camera::Main()->WorldToScreenPoint(window.transform.Position() + kUp * 1.2f);
}

// The window must have a character with a skeleton, so ask this only of windows that hold an
// animal.
GameObject& AnimalAt(const FireWindow& window) {
  return window.fireCharacterRef->gameObject.GetInChildren<SkeletonAnimation>()->gameObject;
}

std::vector<Ref<FireWindow>> WindowsWithSeenAnimals() {
  std::vector<Ref<FireWindow>> windows = WindowsWith(Animal);
  std::erase_if(windows, [](Ref<FireWindow> window) { return !Player::IsSeen(AnimalAt(*window)); });
  return windows;
}

void WaitToSeeAnimal(Player& child, const FireWindow& window) {
  GameObject& animal = AnimalAt(window);
  if (child.WaitAtMost(kLongestLookSeconds, [&animal] { return Player::IsSeen(animal); })) return;
  // The reason is asked for after the wait. If the animal happens to be in view just then there is
  // none, and the text says that it comes and goes.
  child.Fail(fmt::format("the animal at \"{}\" cannot be seen: {}", window.gameObject.Name(),
                         Player::WhyUnseen(animal).value_or("it keeps coming and going")));
}

void SaveAnimal(Player& child, FireWindow& window) {
  // Counted before the tap, so that a drop can be told: with 3 left, the animal is safe once the
  // house reports 2.
  const int left = BurningHouse().AnimalsAmount();
  WaitToSeeAnimal(child, window);
  child.TapAt(PlaceOf(window));
  child.WaitUntil(
      "the animal is safe", [left] { return BurningHouse().AnimalsAmount() < left; }, 6.f);
}

void SaveAnimals(Player& child) {
  // The windows are asked for again after each rescue, as their types change. An animal in view
  // goes first; if none is, the first waiting one gets the few seconds that `SaveAnimal` allows
  // for it to appear.
  for (auto waiting = WindowsWith(Animal); !waiting.empty(); waiting = WindowsWith(Animal)) {
    const std::vector<Ref<FireWindow>> seen = WindowsWithSeenAnimals();
    SaveAnimal(child, seen.empty() ? *waiting.front() : *seen.front());
  }
  // The hose should appear once no animal is left, and `HoseOutFires` comes next.
  child.Expect(static_cast<bool>(Player::Find("FireHose")), "the hose is offered");
}

void HoseOutFires(Player& child) {
  // The burning windows are listed once at the start, and each must be out before the finger goes
  // on to the next.
  for (const Ref<FireWindow> window : WindowsWith(Fire)) {
    GameObject& flames = window->fireParticleController->gameObject;
    if (!child.WaitAtMost(kLongestLookSeconds, [&flames] { return Player::IsSeen(flames); })) {
      child.Fail(fmt::format("the fire at \"{}\" cannot be seen: {}", window->gameObject.Name(),
                             Player::WhyUnseen(flames).value_or("it keeps coming and going")));
    }
    child.Move(PlaceOf(*window));
    child.WaitUntil(
        "the window's fire is out", [window] { return window->currentWindowType == Empty; }, 5.f);
  }
}

void FightFire(Player& child) {
  GatherWater(child);
  DriveToFire(child);
  SaveAnimals(child);
  HoseOutFires(child);
  child.WaitUntil("the rescue is celebrated", IsCompletePanelOpen);
}

void ExpectRescuedInView(Player& child, const HouseWithFire& house, std::string_view where) {
  // Where people walk, from the middle of the street.
  constexpr float kPavementFrom = 3.5f;
  constexpr float kPavementTo = 4.5f;
  constexpr float kChestHeight = 1.2f;
  // The house faces its street, so measured along this direction its own pavement lies on the
  // negative side of the middle.
  const Vec3 street = house.transform.Forward();
  const Vec3 middle = house.houseRoad->transform.Position();
  // The rectangles that an animal must not touch: the gauges that are found, and whatever can be
  // tapped now.
  std::vector<Rect> display;
  for (const char* name : {"Speedometer", "CoinsPanel", "WaterGauge"}) {
    if (const Ref<GameObject> part = Player::Find(name)) display.push_back(OnScreen(*part));
  }
  for (const Ref<Selectable> button : FindComponents<Selectable>()) {
    if (Player::CanTap(button->gameObject)) display.push_back(OnScreen(button->gameObject));
  }
  const Rect screen{{}, Screen::Size()};
  const Transform& truck = CarController::instance->transform;
  int rescued = 0;
  for (const Ref<FireMissionCharacter> animal : FindComponents<FireMissionCharacter>()) {
    const Vec3 feet = animal->transform.Position();
    // An animal higher than 1 has not come down yet, and is neither checked nor counted.
    if (!animal->gameObject.ActiveInHierarchy() || feet.y > 1.f) continue;
    ++rescued;
    const float fromMiddle = Dot(feet - middle, street);
    // Feet 4 short of the middle give -4 and pass; +4 would be the pavement across the street and
    // fails. The message turns the sign round, so it shows 4.00.
    child.Expect(
        fromMiddle <= -kPavementFrom && fromMiddle >= -kPavementTo && std::abs(feet.y - Content::kGroundHeight) < 0.05f,
        fmt::format("a rescued animal stands on the pavement before the house {}, not {:.2f} from the "
                    "middle of the street at a height of {:.2f}",
                    where, -fromMiddle, feet.y));
    const Rect seen = OnScreen(*animal->gameObject.GetInChildren<SkeletonRenderer>());
    child.Expect(seen.position.x >= 0.f && seen.position.y >= 0.f && seen.Max().x <= screen.size.x &&
                     seen.Max().y <= screen.size.y,
                 fmt::format("a rescued animal is whole on the screen {}", where));
    child.Expect(std::ranges::none_of(display, [&](const Rect& part) { return Overlap(seen, part); }),
                 fmt::format("a rescued animal is clear of the display {}", where));
    const Vec3 eye = Camera::Main()->transform.Position();
    const Vec3 chest = feet + kUp * kChestHeight;
    // The ray ends at the chest, so things behind the animal do not matter. Of what it hits, only
    // a part of the truck fails the check.
    const std::optional<RayHit> hit = Physics::Raycast({eye, Normalized(chest - eye)}, Distance(eye, chest));
    child.Expect(!hit || !hit->collider->transform.IsChildOf(truck),
                 fmt::format("a rescued animal is not hidden behind the truck {}", where));
  }
  // Without this the checks above would pass when no animal is there at all.
  child.Expect(rescued > 0, fmt::format("the rescued animals are there {}", where));
}
