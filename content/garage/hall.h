#pragma once

#include "game/driving/car/car_controller.h"

/// The garage's long room: a row of bays, each with a turntable, before a wall in a service's colours.
namespace Content::Hall {

/// The bays run from left to right.
Vec3 BayPlace(int index);
/// Answers with its top, for a car to stand on.
GameObject& AddTurntable(GameObject& bay, CarController::CarType service);
/// The floor, the wall and all that stands and hangs there.
void Furnish(GameObject& hall, CarController::CarType service, int bayCount);

}  // namespace Content::Hall
