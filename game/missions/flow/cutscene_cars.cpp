#include "game/missions/flow/cutscene_cars.h"

#include "game/driving/sound/audio_controller.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/mission_announcer.h"

std::string CutsceneAppropriateCar::CarName() const {
  const auto numberFrom = [this](::CarName first) {
    return std::to_string(static_cast<int>(_carName) - static_cast<int>(first) + 1);
  };
  if (_carName >= ::CarName::FireTruck1) return "FireTruck" + numberFrom(::CarName::FireTruck1);
  if (_carName >= ::CarName::PoliceCar1) return "PoliceCar" + numberFrom(::CarName::PoliceCar1);
  return "Taxi" + numberFrom(::CarName::Taxi1);
}

void CutsceneAppropriateCarActivator::Start() {
  const MissionType mission = BufferedMissionType();
  if (mission != _setup.missionType) return gameObject.SetActive(false);

  const bool showsTaxi = mission == MissionType::Taxi || mission == MissionType::Tutorial;
  if (showsTaxi) _setup.arrowGObj->SetActive(!GameSettings::IsTutorialComplete());
  using enum CarController::CarType;
  const std::string& chosen = _setup.carSaveController->GetOfType(showsTaxi ? Taxi : Police)->ItemName;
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
    SetMissionType(MissionType::Taxi);
  }
}

void CutSceneAudioSource::PlaySource() {
  if (!Lumo::AudioController::GetGroup(Lumo::StreamGroup::CUTSCENES).IsMuted()) gameObject.Get<AudioSource>()->Play();
}
