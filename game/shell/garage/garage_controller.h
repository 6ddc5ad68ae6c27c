#pragma once

#include <vector>

#include "game/shell/garage/car_model.h"
#include "game/shell/garage/garage_buttons.h"
#include "game/shell/progress/mission.h"

class LockController;

namespace Drivo {
class SceneLoader;
}

namespace ShopGarage {

class CarSaveController;

/// Runs the garage: shows the cars of the announced mission's type and moves the focus among them.
/// Its object carries the `CarSaveController`, in whose list the cars of one type stand next to each other.
class GarageController final : public Component {
 public:
  using Cars = std::vector<Ref<CarModel>>;

  struct Setup {
    Ref<Drivo::SceneLoader> sceneLoader;
    Ref<NavigationButton> previousButton;
    Ref<NavigationButton> nextButton;
    Ref<NavigationButton> hiddenButton;
    Ref<GameObject> startButton;
    std::vector<Ref<LockController>> locks;
  };
  explicit GarageController(Setup setup) : _setup(std::move(setup)) {}

  static CarController::CarType CarTypeFor(MissionType mission);

  void MakeAllCarsAvailable();
  /// With `isOnStartFocus` the arrows are set by the car's place; the stepping operations set them themselves.
  void OnFocused(CarModel& car, bool isOnStartFocus);
  void FocusOnTaxi() { FocusOnSaved(CarController::CarType::Taxi); }
  void FocusOnPoliceCar() { FocusOnSaved(CarController::CarType::Police); }
  void FocusOnFireTruck() { FocusOnSaved(CarController::CarType::FireFight); }
  void FocusOnNext() { Step(+1, *_setup.nextButton, *_setup.previousButton); }
  void FocusOnPrevious() { Step(-1, *_setup.previousButton, *_setup.nextButton); }
  Cars GetAllCarsOfType(CarController::CarType type) const;
  /// Gives the player the swipes and the buttons, or takes them away.
  void ToggleSwipeEvents(bool enable);

  /// Empty until the mission has been announced.
  Ref<CarModel> CurrentCar() const { return _currentCar; }

  static inline Ref<GarageController> Instance;
  static inline Event<CarModel&> CarMadeAvailable;
  Event<CarModel&> Focused;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnLoaded(MissionType mission);
  void OnItemSelected(CarModel& car) { OnFocused(car, true); }
  void ListenToSwipes(bool listen);
  void FocusOnSaved(CarController::CarType type);
  void Step(int direction, NavigationButton& onward, NavigationButton& back);
  /// The car so many places from `car` in the list, of whatever type; empty beyond its ends.
  Ref<CarModel> Neighbour(Ref<CarModel> car, int direction) const;
  bool HasNeighbourOfItsType(Ref<CarModel> car, int direction) const;
  Routine TourCars(Cars cars);

  Setup _setup;
  Ref<CarSaveController> _saves;
  Cars _cars;
  Ref<CarModel> _currentCar;
};

}  // namespace ShopGarage
