#pragma once

#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"

/// The keeper of the chosen cars, as a scene has it. Making it reads the file.
inline ShopGarage::CarSaveController& LoadSavedCars() {
  GameObject& garage = GameObject::Create("Garage");
  std::vector<Ref<ShopGarage::CarModel>> models;
  for (const auto& [type, name] :
       {std::pair(CarController::CarType::Taxi, "Taxi1"), std::pair(CarController::CarType::Taxi, "Taxi2"),
        std::pair(CarController::CarType::Taxi, "Taxi3"), std::pair(CarController::CarType::Police, "PoliceCar1"),
        std::pair(CarController::CarType::FireFight, "FireTruck1")}) {
    models.emplace_back(garage.Add<ShopGarage::CarModel>(ShopGarage::CarModel::Setup{type, name}));
  }
  return garage.Add<ShopGarage::CarSaveController>(models);
}
