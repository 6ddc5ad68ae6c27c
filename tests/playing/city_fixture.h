#pragma once

#include <gmock/gmock.h>

#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/traffic/vehicle_trafic_system.h"
#include "tools/playtest/skills/driving.h"

/// The real game scene, past the tutorial, with no mission, no traffic and nothing lying on the roads. Unlike a
/// scenario, a test may reach into it. Any error line fails the test.
class CityTest : public testing::Test {
 protected:
  CityTest() {
    EnterGame(child);
    Wexo::Traffic::VehicleTraficSystem::Instance->EnableOrDisableTraffic(false, true);
    child.Wait(0.5f);
    for (const char* name : {PoolNames::kCoins, PoolNames::kChests}) PoolNamed(name).ReturnToPoolEverything();
  }

  static CarController& Car() { return *CarController::instance; }
  static NavigationController& Navigation() { return *NavigationController::instance; }
  static CoinsManager& Coins() { return *CoinsManager::instance; }
  static Road& RoadAt(RoadCoordinates cell) { return *Navigation()[cell]; }
  static Pool& PoolNamed(std::string_view name) { return *PoolManager::GetPoolByName(name); }

  static std::vector<Ref<GameObject>> InUse(std::string_view poolName) {
    std::vector<Ref<GameObject>> objects = PoolNamed(poolName).pooledObjects;
    std::erase_if(objects, [](Ref<GameObject> object) { return !object->ActiveInHierarchy(); });
    return objects;
  }

  /// Stands the car on the middle of a tile, without telling anyone.
  static void PlaceCar(RoadCoordinates cell, Direction heading) {
    CarController& car = Car();
    car.currentRoad = RoadAt(cell);
    car.movingDirection = car.nextDirection = heading;
    car.transform.SetPosition(RoadAt(cell).transform.Position() + kUp * CarController::kDrivingHeight)
        .SetEulerAngles(CarController::GetRotationForDirection(heading));
    car.UpdateRoadConstantValue();
  }

  /// Holds the joystick so for a while, and leaves the finger down.
  void Hold(float side, float speed, float seconds) {
    child.WaitAtMost(seconds, [&] {
      Steer(child, side, speed);
      return false;
    });
  }

  Player child{ExperiencedChild()};

 private:
  static Player::Setup ExperiencedChild() {
    Player::Setup setup;
    SkipTutorial(setup);
    setup.tuning.rideStartsInCity = setup.tuning.rideEndsInCity = 1.f;
    return setup;
  }
};
