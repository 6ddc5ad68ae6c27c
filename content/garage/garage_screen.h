#pragma once

#include "game/shell/garage/garage_controller.h"

namespace Content {

/// Builds the garage's interface for a controller that may still be to come, and answers with its buttons.
ShopGarage::GarageController::Setup BuildGarageScreen(Ref<ShopGarage::GarageController> garage);

}  // namespace Content
