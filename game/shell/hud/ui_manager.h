#pragma once

#include "engine/ui/image.h"
#include "game/driving/car/car_controller.h"
#include "game/shell/coins/coins_panel.h"
#include "game/shell/progress/constants.h"
#include "game/shell/progress/mission.h"
#include "platform/preferences.h"

/// The game scene's heads-up display.
class UIManager final : public Component {
 public:
  struct Setup {
    Ref<CoinsPanel> coinsPanel;
  };
  explicit UIManager(Setup setup) : _setup(setup) {}

  static inline Ref<UIManager> instance;

  Ref<RectTransform> PickedCoinsTarget() const { return _setup.coinsPanel->CoinsImage()->rectTransform; }

  void UpdateSpeedometer(CarController::CarType /*carType*/) {}
  void HideSpeedometer() {}
  void ShowSpeedometer() {}
  void ShowCoinsPanel() {}
  void HideCoinsPanel() {}
  void ShowTimerPanel() {}
  void UpdateTimerPanel(float /*secondsToDisplay*/) {}
  void HideTimerPanel() {}
  void GeneratePickedByCarWaterDrop() {}
  void FadeTransition(float /*duration*/, Action<> /*OnFadeStart*/, Action<> /*OnFadeTop*/, Action<> /*OnFadeFinish*/) {
  }
  void ShowMissionCompletePanel(MissionType /*completedMission*/) {}
  void EnableFailedMissionWindow(MissionType /*failedMission*/) {}

  void ShowMissionsIndicatorsPanel(bool /*showOpened*/) {}
  void HideMissionsIndicatorsPanel() {}
  void ShowMissionsButtons(Action<> /*onButtonsShown*/) {}
  void HideMissionsButtons() {}
  void UpdateMissionsPanel() {}
  void MakeAvailableNextMission(bool /*openMissionsPanel*/) {}

  Event<> OnMissionCompleteClosed;
  Event<MissionType> OnMissionConfirmed;

 private:
  void Awake() override {
    instance = this;
    Platform::Preferences::SetFloat(Constants::TempMusicVolume, 1.f);
  }

  Setup _setup;
};
