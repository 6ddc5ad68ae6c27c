#pragma once

#include "game/driving/utility/core_extensions.h"
#include "game/world/highway/highway_controller.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "tests/playing/city_fixture.h"
#include "tools/playtest/skills/highway.h"

/// The car stands at the start of an empty highway, with 100 coins.
class HighwayTest : public CityTest {
 protected:
  HighwayTest() {
    PlaceCar({1, 1}, Direction::W);
    Highway().OnHighwayReached();
    child.WaitUntil("the car is on the highway", IsCarOnHighway);
    Traffic().SetTraficEnableState(false, true);
    Hold(0.f, -1.f, 0.2f);
    StopCar(child);
    Coins().SetCoins(100);
  }

  static HighwayController& Highway() { return *HighwayController::instance; }
  static HighwayTraficControler& Traffic() { return *HighwayTraficControler::instance; }
  static Vec3 CarPosition() { return Car().transform.Position(); }

  /// Carries the car there in steps that the triggers notice.
  void MoveCarTo(float x, float z) {
    const Vec3 target{x, CarController::kDrivingHeight, z};
    while (CarPosition() != target) {
      Car().transform.SetPosition(MoveTowards(CarPosition(), target, 2.f));
      child.WaitFrames(2);
    }
  }
};
