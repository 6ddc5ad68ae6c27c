#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/driving/car/car_controller.h"
#include "game/shell/progress/mission.h"

class Button;
class CarPanel;
class CoinsPanel;
class Image;
class MissionCompletePanel;
class Pool;
class RectTransform;
class SkipCutsceneButton;
class Slider;
class Text;

/// Everything that is drawn over the driving, the mission board included. It shows what it is told to, and makes no
/// decision about a mission. Its routines run on game time.
class UIManager final : public Component {
 public:
  struct Setup {
    Ref<CoinsPanel> coinsPanel;
    Ref<SkipCutsceneButton> skipCutsceneButton;
    Ref<Transform> carControllerTransform;
    Ref<GameObject> pausePanel;
    Ref<Image> fader;
    Ref<::MissionCompletePanel> missionCompletePanel;

    Ref<GameObject> waterGatheringPanel;
    Ref<Slider> waterGatheringSlider;
    Ref<Image> waterDropImage;
    Ref<GameObject> outOfWaterObject;

    Ref<GameObject> moneyBagsGatheringPanel;
    Ref<Text> moneyGatheringText;
    Ref<RectTransform> pickedBagsTarget;

    Ref<GameObject> missionFailedPanel;
    Ref<Button> failedMissionPanelFader;
    Ref<Image> failedMissionImage;
    Ref<Button> confirmMissionFailedButton;
    Sprite policeMissionFailedSprite;
    Sprite taxiMissionFailedSprite;
    Sprite firerscueMissionFailedSprite;

    Ref<GameObject> timerPanel;
    Ref<Text> timerText;
    Ref<Image> timerPanelImage;
    Sprite criminalCarTimerSprite;
    Sprite taxiMissionTimerSprite;

    /// Its object is the speedometer.
    Ref<Image> speedometerBackImage;
    // 1 is the taxi's, 2 the fire truck's and 3 the police car's.
    Ref<Image> arrow1Object, arrow2Object, arrow3Object;
    Ref<Image> glass1Object, glass2Object, glass3Object;
    Sprite taxiSpeedometerBackSprite;
    Sprite policeSpeedometerBackSprite;
    Sprite firefightSpeedometerBackSprite;
    /// The needle in use until the car first tells its type; none is the taxi's.
    Ref<RectTransform> speedometerArrow;
    float speedometerUpdateTime = 0.2f;

    std::vector<Ref<CarPanel>> missionsPanelsList;
    /// The whole board.
    Ref<GameObject> missionsIndicatorsPanel;
    /// The panels' parent.
    Ref<RectTransform> missionsButtonsPanel;
    // In seconds: between offers, between reminders, and from one panel's folding to the next one's.
    float missionChangeDelay = 60.f;
    float missionRemindDelay = 21.f;
    float missionsPanelsScaleDelta = 0.07f;

    Ref<GameObject> startMissionPanel;
    Ref<GameObject> startButton;
    Ref<Image> startMissionImage;
    Sprite taxiMissionSprite;
    Sprite policeMissionSprite;
    Sprite fireFightMissionSprite;
  };
  explicit UIManager(Setup setup);

  /// The timer's local positions: the usual one, and the one that leaves room for the bag counter.
  static constexpr Vec2 kTimerPlace{-187.f, -390.f};
  static constexpr Vec2 kLowTimerPlace{-187.f, -543.f};
  /// Anticlockwise from upright; at top speed the needle is as far over on the other side.
  static constexpr float kArrowRestDegrees = 118.f;

  static inline Ref<UIManager> instance;

  // The coin counter.

  void ShowCoinsPanel();
  void HideCoinsPanel();
  /// What flying coins aim at.
  Ref<RectTransform> PickedCoinsTarget() const;

  // The speedometer.

  void ShowSpeedometer();
  void HideSpeedometer();
  void UpdateSpeedometer(CarController::CarType carType);
  /// Stops the needle for good.
  void DisableSpeedometer() { _isSpeedometerActive = false; }

  // The timer.

  void ShowTimerPanel();
  void UpdateTimerPanel(float secondsToDisplay);
  void HideTimerPanel();

  // The water gauge.

  /// It starts empty.
  void ShowWaterGatheringPanel();
  /// From 0 to 1.
  void UpdateWaterGatheringPanel(float newValue);
  void HideWaterGatheringPanel();
  /// It blinks for nine seconds, or until the gauge is hidden.
  void ShowLowWaterLevelWarning();
  void GeneratePickedByCarWaterDrop();
  Ref<Image> waterDropImage() const { return _setup.waterDropImage; }

  // The bag counter.

  /// It takes the timer's place.
  void ShowMoneyBagsGatheringPanel(int currentlyGatheredMoneyBags, int totalBagsAmount);
  void UpdateMoneyBagsGatheringPanel(int currentlyGatheredMoneyBags, int totalBagsAmount);
  void HideMoneyBagsGatheringPanel();
  void GeneratePickedByCarMoneyBag(Action<> onBagReachedTarget);
  Ref<RectTransform> pickedBagsTarget() const { return _setup.pickedBagsTarget; }

  // Cut-scenes.

  void ShowSkipCutsceneButton();
  void HideSkipCutsceneButton();
  /// It is the pause menu that this hides; the button stays.
  void HidePauseButton();
  /// Darkens the screen for half the duration and clears it for the other half.
  void FadeTransition(float duration, Action<> OnFadeStart, Action<> OnFadeTop, Action<> OnFadeFinish);
  // The chase has no progress bar.
  void ActivateProgressBar() {}
  void DisableProgressBar() {}

  // The end of a mission.

  Ref<::MissionCompletePanel> MissionCompletePanel() const { return _setup.missionCompletePanel; }
  void ShowMissionCompletePanel(MissionType completedMission);
  void TestCallCompletePanel();
  void EnableFailedMissionWindow(MissionType failedMission);
  /// The mission that the failed window last showed the picture of. A failed chase is over before its window is seen.
  MissionType FailedMission() const { return _failedMission; }
  /// Finishes the mission behind a fade.
  void DisabaleFailedMissionWindow();

  // The pause menu. The pause itself is begun by the `Lumo::PauseButton` beside the first of these.

  void PauseButton();
  void ResumeButton();
  void ResumeGame();
  void ReloadButton();
  void MenuButton();

  // The mission board.

  /// Renews the offer, unless a mission is running.
  void MakeAvailableNextMission(bool openMissionsPanel);
  void MakeAvailableMission(MissionType missionType);
  void OnNewMissionIsActive(CarPanel& activeMissionPanel);
  Ref<CarPanel> OfferedPanel() const { return _currentActiveMissionPanel; }
  void RemingAboutCurrentMission();
  void UpdateMissionsPanel();
  void ShowMissionsIndicatorsPanel(bool showOpened);
  void HideMissionsIndicatorsPanel();
  /// Unfolds the board. The action is dropped if there is nothing to unfold, or if another call comes before the end.
  void ShowMissionsButtons(Action<> onButtonsShown);
  /// Folds the board up to its first panel.
  void HideMissionsButtons();
  bool CheckHighlightedMissionPanel() const;
  void MoveListForvard();

  // The start panel.

  void SelectMissionHolder(MissionType missionType);
  MissionType MissionToConfirm() const { return _missionToConfirm; }
  void ShowStartMissionPanel(MissionType missionToStart);
  void HideStartMissionPanel();
  /// Leaves for the garage, from where the mission begins in a new game scene.
  void StartMissionButton();
  void CloseStartMissionPanelButton();

  /// A panel of the board was pressed.
  Event<> OnSomeButtonClicked;
  /// The reward is being counted in.
  Event<> OnMissionCompleteClosed;
  /// Never raised: a mission reaches the next scene through `BufferMissionType`.
  Event<MissionType> OnMissionConfirmed;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // ui_manager.cpp
  Routine Fade(float duration, Action<> onStart, Action<> onTop, Action<> onFinish);
  void OnCompleteMissionPanelClosed(int reward);

  // ui_gauges.cpp
  Routine TurnSpeedometerArrow();
  Routine BlinkLowWaterWarning();
  void ShowBagCount(int gathered, int total, float punch);
  void LaunchFromCar(Pool& pool, Action<> onLanding) const;

  // ui_board.cpp
  void ListenToPanels();
  Routine WatchOffer();
  void ResetAllMissionsPanels();
  void ReorderMissionsButtons();
  Ref<CarPanel> PanelOf(MissionType type) const;
  void HighlightOffer();
  void CheckMissionsPanelsOpened();
  void CheckMissionButtonsClick() { OnSomeButtonClicked(); }
  /// Calls `move` for each panel but the first, one after another.
  void Stagger(const std::function<void(CarPanel& panel, bool isLast)>& move);
  void StopPanelsTweens();

  Setup _setup;
  Ref<Pool> _waterDropUIPool;
  Ref<Pool> _moneyBagUIPool;
  int _lastMissionRewarded = 0;
  bool _wasDrivingBeforePause = true;

  Ref<RectTransform> _speedometerArrow;
  bool _isSpeedometerActive = false;
  float _prevMovingSpeedCoef = -1.f;

  /// In the board's order.
  std::vector<Ref<CarPanel>> _missionsPanelsList;
  std::vector<Tween> _missionsPanelsAnimationsList;
  Ref<CarPanel> _currentActiveMissionPanel;
  RoutineHandle _resetMissionCorotine;
  float _lastMissionBecameAvailableTime = 0.f;
  float _lastMissionRemindTime = 0.f;
  MissionType _missionToConfirm = MissionType::None;
  MissionType _failedMission = MissionType::None;
  /// An unfolding that ends in a highlight is under way.
  bool _blockMissionsPanelsAnimations = false;
};
