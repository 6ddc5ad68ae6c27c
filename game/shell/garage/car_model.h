#pragma once

#include <string>

#include "game/driving/car/car_controller.h"

namespace ShopGarage {

/// One of the cars that can be chosen, in the garage and in the game.
class CarModel final : public Component {
 public:
  struct Setup {
    CarController::CarType CarType = CarController::CarType::Taxi;
    /// What the choice is stored as; unique in a scene.
    std::string ItemName;
  };
  explicit CarModel(Setup setup) : CarType(setup.CarType), ItemName(std::move(setup.ItemName)) {}

  const CarController::CarType CarType;
  const std::string ItemName;
};

}  // namespace ShopGarage
