/*
 * Decides which car is in focus and keeps the arrows in step with it. The loaded mission picks a
 * car type, whose saved car gets the focus; from then on arrows, swipes and strip clicks end in
 * `OnFocused`, which records the car and raises `Focused` for the camera, the strip and the
 * buttons. On the first visit for a type, a routine raises that event for each of its cars in turn
 * while swipes and buttons are off.
 */
#include "game/shell/garage/garage_controller.h"

#include "framework/services/analytics/analytics_manager.h"
#include "game/driving/input/swipe.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/garage/car_strip.h"
#include "game/shell/garage/garage_buttons.h"
#include "game/shell/garage/lock_controller.h"
#include "game/shell/scenes/mission_announcer.h"
#include "platform/preferences.h"

namespace ShopGarage {
namespace {

using CarType = CarController::CarType;

constexpr float kTourStopSeconds = 0.4f;

// The keys are kept in preferences, so a renamed one would make the tour run again for players who
// have seen it.
const char* FirstVisitKey(CarType type) {
  switch (type) {
    case CarType::FireFight: return "FireGarageFirst";
    case CarType::Police: return "PoliceGarageFirst";
    default: return "TaxiGarageFirst";
  }
}

}  // namespace

CarType GarageController::CarTypeFor(MissionType mission) {
  switch (mission) {
    case MissionType::FireFight: return CarType::FireFight;
    case MissionType::Police: return CarType::Police;
    default: return CarType::Taxi;
  }
}

void GarageController::Awake() {
  Instance = this;
  _saves = gameObject.Get<CarSaveController>();
  _cars = _saves->CarModels;
  MakeAllCarsAvailable();
}

void GarageController::OnEnable() {
  // Repeated from `Awake`, where a padlock that has not yet woken ignores the call; one that is
  // already opening ignores this one.
  MakeAllCarsAvailable();
  _setup.sceneLoader->Loaded.Add({this, &GarageController::OnLoaded});
  _setup.previousButton->Clicked.Add({this, &GarageController::FocusOnPrevious});
  _setup.nextButton->Clicked.Add({this, &GarageController::FocusOnNext});
  ListenToSwipes(true);
  UI::ButtonPanelCarItem::OnCarSelected.Add({this, &GarageController::OnItemSelected});
}

void GarageController::OnDisable() {
  _setup.sceneLoader->Loaded.Remove({this, &GarageController::OnLoaded});
  _setup.previousButton->Clicked.Remove({this, &GarageController::FocusOnPrevious});
  _setup.nextButton->Clicked.Remove({this, &GarageController::FocusOnNext});
  ListenToSwipes(false);
  UI::ButtonPanelCarItem::OnCarSelected.Remove({this, &GarageController::OnItemSelected});
}

void GarageController::ListenToSwipes(bool listen) {
  // Taking the listeners off first means that a second call with true leaves one of each, so a
  // swipe moves the focus by one car.
  Swipe::OnSwipeRight.Remove({this, &GarageController::FocusOnPrevious});
  Swipe::OnSwipeLeft.Remove({this, &GarageController::FocusOnNext});
  if (!listen) return;
  Swipe::OnSwipeRight.Add({this, &GarageController::FocusOnPrevious});
  Swipe::OnSwipeLeft.Add({this, &GarageController::FocusOnNext});
}

void GarageController::ToggleSwipeEvents(bool enable) {
  ListenToSwipes(enable);
  for (const Ref<NavigationButton> button : {_setup.previousButton, _setup.nextButton, _setup.hiddenButton}) {
    button->gameObject.SetActive(enable);
  }
  _setup.startButton->SetActive(enable);
}

void GarageController::MakeAllCarsAvailable() {
  for (const Ref<CarModel> car : _cars) car->SetAvailable([car] { CarMadeAvailable(*car); });
  for (const Ref<LockController> lock : _setup.locks) {
    if (lock && lock->gameObject.ActiveSelf()) lock->AnimateExplosion();
  }
}

void GarageController::OnLoaded(MissionType mission) {
  Lumo::AnalyticsManager::Log(mission, "Garage Mission");
  Log::Info("<color=black>missionType=</color>{}", Lumo::Utils::NameOf(mission));

  const CarType type = CarTypeFor(mission);
  // Comes before the strip's `Init`, which is given `_currentCar`.
  FocusOnSaved(type);
  const Cars cars = GetAllCarsOfType(type);
  if (Platform::Preferences::GetInt(FirstVisitKey(type)) == 0) {
    // Stored before the tour begins, so a tour that is cut short is not repeated.
    Platform::Preferences::SetInt(FirstVisitKey(type), 1);
    Platform::Preferences::Save();
    StartRoutine(TourCars(cars));
    ToggleSwipeEvents(false);
  }
  UI::UIPanelCarSelector::instance->Init(cars, _currentCar);

  for (const Ref<LockController> lock : _setup.locks) {
    if (!lock) continue;
    lock->gameObject.SetActive(false);
    lock->CancelInvoke();
  }
}

Routine GarageController::TourCars(Cars cars) {
  for (const Ref<CarModel> car : cars) {
    Focused(*car);
    co_await Seconds(kTourStopSeconds);
  }
  co_await Seconds(kTourStopSeconds);
  Focused(*cars.front());
  ToggleSwipeEvents(true);
  // The reactivated buttons may have subscribed behind the strip, so it moves to the end again.
  UI::UIPanelCarSelector::instance->FollowFocus();
}

GarageController::Cars GarageController::GetAllCarsOfType(CarType type) const {
  Cars cars = _cars;
  std::erase_if(cars, [type](Ref<CarModel> car) { return car->CarType != type; });
  return cars;
}

void GarageController::FocusOnSaved(CarType type) { OnFocused(*_saves->GetOfType(type), true); }

void GarageController::OnFocused(CarModel& car, bool isOnStartFocus) {
  if (isOnStartFocus) {
    _setup.previousButton->ChangeInteraction(HasNeighbourOfItsType(car, -1));
    _setup.nextButton->ChangeInteraction(HasNeighbourOfItsType(car, +1));
  }
  if (_currentCar) _currentCar->Deselect();
  // Set before `Focused` is raised, so that listeners asking for `CurrentCar` get the new car.
  _currentCar = car;
  car.Select();
  Focused(car);
}

// The interactable state of an arrow is what keeps the focus within one type, for swipes too. Take
// two taxis followed by a police car: from the first taxi, a step of +1 focuses the second and
// switches the onward arrow off, since the car after it is of another type; the next such call
// returns at once.
void GarageController::Step(int direction, NavigationButton& onward, NavigationButton& back) {
  if (!onward.IsInteractable()) return;
  const Ref<CarModel> car = Neighbour(_currentCar, direction);
  onward.ChangeInteraction(car && HasNeighbourOfItsType(car, direction));
  if (!car) return;
  back.ChangeInteraction(true);
  OnFocused(*car, false);
}

Ref<CarModel> GarageController::Neighbour(Ref<CarModel> car, int direction) const {
  const auto found = std::ranges::find(_cars, car);
  const auto place = found - _cars.begin() + direction;
  // A car that is not in the list needs its own test: with three cars and direction -1 its place
  // would be 2, which is in range.
  if (found == _cars.end() || place < 0 || place >= std::ssize(_cars)) return {};
  return found[direction];
}

bool GarageController::HasNeighbourOfItsType(Ref<CarModel> car, int direction) const {
  const Ref<CarModel> neighbour = Neighbour(car, direction);
  return neighbour && neighbour->CarType == car->CarType;
}

}  // namespace ShopGarage
