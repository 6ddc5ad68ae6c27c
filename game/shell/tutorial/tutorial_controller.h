#pragma once

#include <set>

#include "engine/scene/component.h"
#include "game/driving/roads/direction.h"
#include "game/shell/tutorial/turn_direction.h"

class RectTransform;
class Road;
class SkeletonAnimation;
class Slider;
class Text;

enum class TutorialState { WaitForTouch, AxcelerationLearn, TurningLearn, CoinsCollect, ChosingMission, Final };

/// The first run's driving lesson: touch, speed up, turn, collect coins, choose a mission. In a scene without the
/// lesson it shows an idle player what to do.
class TutorialController final : public Component {
 public:
  enum class FingerHelperType { Acceleration, TurnLeft, TurnRight, Tap, CoinsCollect };
  using TurnDirection = ::TurnDirection;

  struct Setup {
    Ref<SkeletonAnimation> fingerSkeleton;
    Ref<GameObject> tutorialPanel;
    /// The picture of a joystick that the finger moves on.
    Ref<GameObject> joystickObject;
    Ref<Slider> stateSlider;
    Ref<Text> tipText;
    /// The ghost car that marks the next turn.
    Ref<GameObject> turnHelperCar;
    Ref<RectTransform> chosingMissionHelperPosition;
    // Shares of the bar per second, of which half counts: it moves in every second frame.
    float progressDecrementDelta = 1.f;
    float tapTutorialSpeed = 1.f;
    float axcelerationSpeed = 1.f;
    int countOfTutorialTurns = 3;
    int countOfTutorialCoins = 5;
  };
  explicit TutorialController(Setup setup) : _setup(setup) {}

  /// Where the finger taps, from `chosingMissionHelperPosition`.
  static constexpr Vec2 kBoardTapOffset{30.f, 60.f};
  /// Of the ghost car's origin above the road.
  static constexpr float kGhostCarHeight = 0.29f;

  static inline Ref<TutorialController> instance;

  void StartTutorial();
  /// Takes an idle hint away. The lesson cannot be stopped.
  void StopTutorial();
  TutorialState CurrentState() const { return _currentState; }
  void SetState(TutorialState state);

  /// Stands the car in the corner of the tile, turning. Where both sides are open they take turns.
  void ShowTurnHelperCar(const Road& tile, Direction movingDirection, Transform& car);
  TurnDirection LastTurnDirection() const { return _lastTurnDirection; }

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // tutorial_controller.cpp
  void TapTutorial();
  Routine LearnToTouch();
  Routine LearnToAccelerate();
  /// Moves the bar up for a step being done and down for one that is not, then waits.
  Routine Practise(float gain, Action<> onLearned);
  void OnTapLearned();
  void OnAccelerationLearned();
  void BeginTurns();
  void CallTurnHelper();
  void CheckTurnTutorialProgress();
  void OnTurnsLearned();
  void BeginCoins();
  void CheckCoinsTutorialProgress();
  void OnCoinsCollected();
  void EndOfTutorial();
  void BeginChoosing();
  void OnTutorialCompleted();

  // tutorial_hints.cpp
  void ShowTurnCount();
  void ShowCoinCount();
  void UpdateProgressValue(float value, float duration, float delay, Action<> onFull);
  Routine MoveBar(float value, float duration, float delay, Action<> onFull);
  void PlayFingerHelperTip(FingerHelperType type, float x = 0.f, float y = 0.f);
  void StopFingerHelperTip();
  void ShowFinger(std::string_view animation);
  void ShowTap(Vec2 position);
  Routine ShowGesture(FingerHelperType type);
  /// Each tip is spoken once.
  void PlayTutorialSpeech(FingerHelperType type);
  void ShowTutorial();
  void ShowTapTutorial();

  Setup _setup;
  Ref<RectTransform> _fingerRectTransform;
  TutorialState _currentState = TutorialState::Final;
  TurnDirection _lastTurnDirection = TurnDirection::Left;
  RoutineHandle _stateRoutine;
  RoutineHandle _fingerRoutine;
  RoutineHandle _barRoutine;

  float _tapTutorialProgresDelta = 0.f;
  float _axcelerationTutorialProgressDelta = 0.f;
  float _turnTutorialProgressDelta = 0.f;
  float _coinTutorialProgressDelta = 0.f;
  int _turnsPerformed = 0;
  int _pickedCoins = 0;

  std::set<FingerHelperType> _spokenTips;
  bool _isStartTutorial = false;
  bool _tapLearned = false;
  bool _axcelerationLearned = false;
  bool _turnHelperWasShown = false;
  bool _tapTutorialIsPlayig = false;
};
