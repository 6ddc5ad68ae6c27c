/*
 * Picks the car that a cut-scene shows by matching the name of the player's chosen car against the
 * names built from `CarName`. The taxi variant adjusts the mission in `Awake`, which has to happen
 * before `Start` compares the buffered mission with its own.
 */
#include "game/missions/flow/cutscene_cars.h"

#include "game/driving/sound/audio_controller.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/mission_announcer.h"

namespace {

// Relies on the enum's order: each kind's members stay together, with taxis first and fire trucks
// last. `PoliceCar3` has the value 9 and `PoliceCar1` the value 7, so its number is 9 - 7 + 1 = 3.
std::string TextOf(CarName name) {
  const auto numberFrom = [name](CarName first) {
    return std::to_string(static_cast<int>(name) - static_cast<int>(first) + 1);
  };
  if (name >= CarName::FireTruck1) return "FireTruck" + numberFrom(CarName::FireTruck1);
  if (name >= CarName::PoliceCar1) return "PoliceCar" + numberFrom(CarName::PoliceCar1);
  return "Taxi" + numberFrom(CarName::Taxi1);
}

}  // namespace

std::optional<CarName> CarNameOf(std::string_view itemName) {
  // `FireTruck5` is the upper bound, so a member added after it would not be found until this
  // changes.
  for (int member = 0; member <= static_cast<int>(CarName::FireTruck5); ++member) {
    if (TextOf(CarName{member}) == itemName) return CarName{member};
  }
  return std::nullopt;
}

std::string CutsceneAppropriateCar::CarName() const { return TextOf(_carName); }

void CutsceneAppropriateCarActivator::Start() {
  const MissionType mission = BufferedMissionType();
  if (mission != _setup.missionType) return gameObject.SetActive(false);

  const bool showsTaxi = mission == MissionType::Taxi || mission == MissionType::Tutorial;
  if (showsTaxi && _setup.arrowGObj) _setup.arrowGObj->SetActive(!GameSettings::IsTutorialComplete());
  using enum CarController::CarType;
  const std::string& chosen = _setup.carSaveController->GetOfType(showsTaxi ? Taxi : Police)->ItemName;
  // The first match ends the search. If no name matches, no car is activated and this object stays
  // active.
  for (const Ref<CutsceneAppropriateCar> car : _setup.cutsceneAppropriateCars) {
    if (car->CarName() != chosen) continue;
    car->gameObject.SetActive(true);
    return gameObject.SetActive(false);
  }
}

void TaxiAppropriateCarActivator::Awake() {
  if (!GameSettings::IsTutorialComplete()) {
    BufferMissionType(MissionType::Tutorial);
  } else if (BufferedMissionType() == MissionType::Taxi) {
    // After the tutorial, the same activator can serve ordinary taxi missions, because `Start`
    // would otherwise reject a type that differs from its set-up.
    SetMissionType(MissionType::Taxi);
  }
}

void CutSceneAudioSource::PlaySource() {
  // The mute is checked only at the call, so unmuting later does not start the sound.
  if (!Lumo::AudioController::GetGroup(Lumo::StreamGroup::CUTSCENES).IsMuted()) gameObject.Get<AudioSource>()->Play();
}
