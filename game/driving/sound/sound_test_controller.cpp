/*
 * Stages the cut-scenes behind the panel's buttons, hiding the panel before each one. The taxi
 * scenes need the car and the passenger put in place first, which ParkBesidePassenger does; the
 * police scenes are routines started on this component.
 */
#include "game/driving/sound/sound_test_controller.h"

#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/missions/police/police_cutscene_controller.h"
#include "game/missions/taxi/taxi_character.h"
#include "game/missions/taxi/taxi_cutscene_controller.h"

void SoundTestController::TaxiStart1() {
  ParkBesidePassenger();
  TaxiCutsceneController::instance->DevStartCutscene(true, TaxiCharacter::CharacterType::Normal);
}

void SoundTestController::TaxiFinish3() {
  ParkBesidePassenger();
  TaxiCutsceneController::instance->DevStartCutscene(false, TaxiCharacter::CharacterType::Traveler);
}

void SoundTestController::ParkBesidePassenger() {
  BackButton();
  // The car must exist and be on a road, as both are dereferenced unchecked.
  CarController& car = *CarController::instance;
  MissionsController::instance->PlaceMissioncharacterAtCity(car.currentRoad->coordinates);
  car.transform.SetPosition(NavigationController::GetParkingPosition(*car.currentRoad, car.movingDirection));
  // Comes after the move, which has overwritten the whole position, height included.
  car.ResetCarHeight();
}

void SoundTestController::PlayPoliceStart(PoliceMissionType type) {
  BackButton();
  StartRoutine(_setup.policeCutscene->PlayStartCutScene(type));
}

void SoundTestController::PlayPoliceFinish(PoliceMissionType type) {
  BackButton();
  StartRoutine(_setup.policeCutscene->PlayFinishCutScene(type, 0.f));
}
