/*
 * Sets the cars of each list out in a parking lot, handing them one by one to Park, which gives
 * each the next free place.
 */
#include "content/models/cars/cars.h"

#include "tools/preview/subject.h"

namespace {

using namespace Content::Cars;

void Park(GameObject& lot, const CarDesign& design) {
  constexpr int kPerRow = 7;
  // The cars already parked are the counter, so this is read before the new child is made: the
  // ninth car finds 8 and stands at (-4.4, 0, -6).
  const int place = lot.transform.ChildCount();
  GameObject& car = lot.CreateChild(design.name, {-4.4f * (place % kPerRow), 0.f, -6.f * (place / kPerRow)});
  car.transform.SetLocalEulerAngles({0.f, 35.f, 0.f});
  MakeCar(car, design);
}

const Subject kGarageCars("garage-cars", [](GameObject& root) {
  for (const GarageCar& car : Garage()) Park(root, car.design);
});

const Subject kTrafficCars("traffic-cars", [](GameObject& root) {
  for (const CarDesign& design : Traffic()) Park(root, design);
  Park(root, RedCriminalsCar());
  Park(root, BlueCriminalsCar());
});

}  // namespace
