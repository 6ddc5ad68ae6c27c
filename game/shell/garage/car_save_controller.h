#pragma once

#include <string>
#include <vector>

#include "game/driving/car/car_controller.h"

namespace ShopGarage {

class CarModel;

/// Keeps the car that was last chosen for each car type, in a file that every scene reads anew.
class CarSaveController final : public Component {
 public:
  struct CarModelContainer {
    struct CarModelParameter {
      std::string Name;
      CarController::CarType CarType = CarController::CarType::Taxi;
    };

    std::vector<CarModelParameter> CarModelParameters{{"", CarController::CarType::FireFight},
                                                      {"", CarController::CarType::Police},
                                                      {"", CarController::CarType::Taxi}};
  };

  /// The first model of each type is its default.
  explicit CarSaveController(std::vector<Ref<CarModel>> carModels) : CarModels(std::move(carModels)) {}

  /// The type's default when the stored name is no car of this scene. Empty only when the scene has none of the type.
  Ref<CarModel> GetOfType(CarController::CarType carType) const;
  void Use(const CarModel& model);
  void Save() const;

  const std::vector<Ref<CarModel>> CarModels;

 private:
  void Awake() override;

  Ref<CarModel> FirstOfType(CarController::CarType carType) const;

  CarModelContainer _container;
};

}  // namespace ShopGarage
