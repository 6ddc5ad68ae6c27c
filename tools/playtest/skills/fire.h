#pragma once

#include <vector>

#include "game/driving/roads/road_coordinates.h"
#include "game/missions/fire/fire_window.h"
#include "tools/playtest/player.h"

class HouseWithFire;
class Road;

/// Of the water barrels that the child sees now, the nearest; null when none is seen.
Ref<GameObject> NearestSeenBarrel();
struct WaterHunt {
  /// The barrel that the child drives to.
  Ref<GameObject> goal;
  /// Those that the child has seen and that are still there, or have just been taken.
  std::vector<Ref<GameObject>> seen;
  /// Those that were drawn in view but hidden behind something at the last look.
  std::vector<Ref<GameObject>> hidden;
  /// Why the nearest of the others was not seen at the last look, and the frame of that look.
  std::string nearest;
  std::optional<std::int64_t> lookedAt;
  /// The stops that the car has driven over since it last had been to all of them.
  std::vector<RoadCoordinates> stopsVisited;
  int roundsOfStops = 0;
};
/// Steers for one frame toward the barrel that was chosen, and looks round now and then for those in view. Until one is
/// seen it follows the arrow, or else drives to the nearest stop that it has not been to, since barrels stand on stops.
void SteerForWater(Player& child, WaterHunt& hunt);

/// From the start of a fire rescue until the tank is full.
void GatherWater(Player& child);
/// Until the camera has turned to the house.
void DriveToFire(Player& child);

HouseWithFire& BurningHouse();
std::vector<Ref<FireWindow>> WindowsWith(FireWindow::WindowType type);
/// Its middle, on the screen.
Vec2 PlaceOf(const FireWindow& window);
/// The figure of the animal at the window, which is what a child sees of it.
GameObject& AnimalAt(const FireWindow& window);
/// The windows at which the child sees an animal now.
std::vector<Ref<FireWindow>> WindowsWithSeenAnimals();
/// Fails, saying why, unless the child sees the animal at the window within a few seconds.
void WaitToSeeAnimal(Player& child, const FireWindow& window);

/// Taps its window, and waits until it is safe.
void SaveAnimal(Player& child, FireWindow& window);
/// Ends with the hose in view.
void SaveAnimals(Player& child);
/// Leaves the finger down.
void HoseOutFires(Player& child);

/// Every animal that has come down stands on the pavement on the house's side of its street, whole on the screen, clear
/// of the display and not hidden behind the truck.
void ExpectRescuedInView(Player& child, const HouseWithFire& house, std::string_view where);

/// From the start of a fire rescue until the mission-complete panel is open.
void FightFire(Player& child);
