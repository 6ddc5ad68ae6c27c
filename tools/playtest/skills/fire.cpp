#include "tools/playtest/skills/fire.h"

#include "engine/render/camera.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/roads/road.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/fire/water_barrel.h"
#include "game/missions/flow/missions_controller.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"

using State = MissionsController::State;
using enum FireWindow::WindowType;

bool HasBarrel(const Road& road) {
  return std::ranges::any_of(PoolManager::GetPoolByName(PoolNames::kWaterBarrel)->pooledObjects,
                             [&](Ref<GameObject> barrel) {
                               return barrel->ActiveSelf() && barrel->Get<WaterBarrel>()->roadReference.Get() == &road;
                             });
}

void GatherWater(Player& child) {
  DriveTowardUntil(child, HasBarrel, "the tank is full",
                   [] { return MissionsController::CurrentState() == State::FireFightMovingToFire; },
                   {.timeoutSeconds = 600.f});
}

void DriveToFire(Player& child) {
  FollowArrowUntil(child, "the truck is at the fire",
                   [] { return MissionsController::CurrentState() == State::FireFightFireExtinguishing; });
  child.WaitFrames(2);
}

HouseWithFire& BurningHouse() { return *FireMissionController::instance->CurrentHouseWithFire(); }

std::vector<Ref<FireWindow>> WindowsWith(FireWindow::WindowType type) {
  std::vector<Ref<FireWindow>> windows = BurningHouse().windowsList;
  std::erase_if(windows, [type](Ref<FireWindow> window) { return window->currentWindowType != type; });
  return windows;
}

Vec2 PlaceOf(const FireWindow& window) {
  return Camera::Main()->WorldToScreenPoint(window.transform.Position() + kUp * 1.2f);
}

void SaveAnimal(Player& child, FireWindow& window) {
  const int left = BurningHouse().AnimalsAmount();
  child.TapAt(PlaceOf(window));
  child.WaitUntil(
      "the animal is safe", [left] { return BurningHouse().AnimalsAmount() < left; }, 6.f);
}

void SaveAnimals(Player& child) {
  for (const Ref<FireWindow> window : WindowsWith(Animal)) SaveAnimal(child, *window);
  child.Expect(static_cast<bool>(Player::Find("FireHose")), "the hose is offered");
}

void HoseOutFires(Player& child) {
  for (const Ref<FireWindow> window : WindowsWith(Fire)) {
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
