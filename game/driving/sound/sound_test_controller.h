/*
 * Binds each button to one cut-scene: the police buttons pass their mission type to two shared
 * private methods, and the taxi buttons have bodies of their own. The panel that TestButton opens
 * and BackButton closes comes in through Setup, with the police cut-scene controller.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/missions/flow/missions_controller.h"

class PoliceCutsceneController;

/// The buttons of a developers' panel that plays the cut-scenes on demand, to hear their sounds.
class SoundTestController final : public Component {
 public:
  struct Setup {
    Ref<GameObject> panel;
    Ref<PoliceCutsceneController> policeCutscene;
  };
  explicit SoundTestController(Setup setup) : _setup(setup) {}

  void TestButton() { _setup.panel->SetActive(true); }
  void BackButton() { _setup.panel->SetActive(false); }

  void TaxiStart1();
  void TaxiFinish3();
  // These bodies may use the alias declared further down, because member bodies see the whole
  // class; parameter lists do not, so the alias must stay above the private declarations.
  void PoliceStart1() { PlayPoliceStart(PoliceMissionType::CarStealing); }
  void PoliceStart2() { PlayPoliceStart(PoliceMissionType::CriminalsCatch); }
  void PoliceStart3() { PlayPoliceStart(PoliceMissionType::MoneyGathering); }
  void PoliceFinish1() { PlayPoliceFinish(PoliceMissionType::CarStealing); }
  void PoliceFinish2() { PlayPoliceFinish(PoliceMissionType::CriminalsCatch); }
  void PoliceFinish3() { PlayPoliceFinish(PoliceMissionType::MoneyGathering); }

 private:
  using PoliceMissionType = MissionsController::PoliceMissionType;

  void ParkBesidePassenger();
  void PlayPoliceStart(PoliceMissionType type);
  void PlayPoliceFinish(PoliceMissionType type);

  Setup _setup;
};
