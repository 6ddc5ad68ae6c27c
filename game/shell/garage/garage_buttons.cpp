/*
 * Turns clicks on the garage's arrows into events and hands the car in focus to the save
 * controller. The base button looks up its parts on waking and keeps its listeners connected while
 * it is enabled; the hidden button extends those steps through the virtual hooks and calls the
 * base version first. Deactivating a button's object therefore also cuts its links to the
 * controller.
 */
#include "game/shell/garage/garage_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/garage/garage_controller.h"

namespace ShopGarage {

void NavigationButton::Init() { _button = gameObject.Get<Button>(); }
void NavigationButton::SubscribeEvents() { _button->OnClick.Add({this, &NavigationButton::OnClick}); }
void NavigationButton::UnsubscribeEvents() { _button->OnClick.Remove({this, &NavigationButton::OnClick}); }
bool NavigationButton::IsInteractable() const { return _button->Interactable(); }
void NavigationButton::ChangeInteraction(bool interactable) { _button->SetInteractable(interactable); }

void HiddenNavigationButton::Init() {
  NavigationButton::Init();
  _image = gameObject.Get<Image>();
}

void HiddenNavigationButton::SubscribeEvents() {
  NavigationButton::SubscribeEvents();
  _setup.garageController->Focused.Add({this, &HiddenNavigationButton::Hide});
  GarageController::CarMadeAvailable.Add({this, &HiddenNavigationButton::Hide});
}

void HiddenNavigationButton::UnsubscribeEvents() {
  NavigationButton::UnsubscribeEvents();
  _setup.garageController->Focused.Remove({this, &HiddenNavigationButton::Hide});
  GarageController::CarMadeAvailable.Remove({this, &HiddenNavigationButton::Hide});
}

// Just the picture and the text vanish. The button's own object stays active, since disabling it
// would drop the listeners through `UnsubscribeEvents`.
void HiddenNavigationButton::Hide(CarModel& /*car*/) {
  _image->SetEnabled(false);
  _setup.text->SetActive(false);
  VisibilityChanged();
}

void PlayButton::OnEnable() {
  _setup.garageController->Focused.Add({this, &PlayButton::Choose});
  GarageController::CarMadeAvailable.Add({this, &PlayButton::Choose});
}

void PlayButton::OnDisable() {
  _setup.garageController->Focused.Remove({this, &PlayButton::Choose});
  GarageController::CarMadeAvailable.Remove({this, &PlayButton::Choose});
}

void PlayButton::Choose(CarModel& car) { _setup.carSaveController->Use(car); }

}  // namespace ShopGarage
