#pragma once

#include "game/shell/garage/lock_controller.h"

namespace Content {

/// A golden padlock that floats over the car.
LockController& AddPadlock(ShopGarage::CarModel& car);

}  // namespace Content
