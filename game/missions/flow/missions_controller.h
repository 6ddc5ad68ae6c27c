#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/driving/roads/city_districts.h"
#include "game/driving/roads/road_coordinates.h"
#include "game/shell/progress/mission.h"

class CarController;
class CharactersController;
class CoinsManager;
class CriminalsAutopilot;
class FireMissionController;
class NavigationController;
class Operator;
class OperatorsPhrasesSequence;
class PoliceCutsceneController;
class Road;
class SpawnController;
class TaxiCharacter;
class UIManager;
enum class OperatorSkin;
struct DispatcherPhrases;
namespace Drivo {
class SceneLoader;
}

/// Runs the one mission of a game scene, from its announcement to the closing of its result, and keeps the highway's
/// gates. Every mission starts in a newly loaded scene, so nothing here is ever reset.
class MissionsController final : public Component {
 public:
  enum class State {
    None,
    FireFightGatheringWater,
    FireFightMovingToFire,
    FireFightFireExtinguishing,
    PoliceCatchACriminalPrepare,
    PoliceCatchACriminalSearching,
    PoliceCatchACriminalChasing,
    PoliceCatchACriminalHighwayCatching,
    PoliceGatheringMoneyBags,
    TaxiMovingToStartCity,
    TaxiMovingToStartHighway,
    TaxiMovingToFinishCity,
    TaxiMovingToFinishHighway,
  };
  enum class PoliceMissionType { CriminalsCatch, CarStealing, MoneyGathering };

  struct Setup {
    /// The chances that a ride starts, and that it ends, in the city rather than on the highway.
    float probabilityOfStartAtCity = 0.7f;
    float probabilityOfFinishAtCity = 0.7f;
    /// Not read: a ride in the city is at least `kShortestRide` long.
    float minDistanceBetweenStartAndFinish = 20.f;
    /// In seconds.
    int maxTimeToReachCharacterCity = 60;
    int maxTimeToReachCharacterHighway = 90;
    int totalMoneyBagsAmount = 10;
    int neededWaterBarrelsAmount = 15;
    RoadCoordinates highwayEnterRoadCoordinates{1, 1};
    Ref<NavigationController> navigationController;
    Ref<CharactersController> charactersController;
    Ref<CarController> carController;
    Ref<CoinsManager> coinsManager;
    Ref<SpawnController> spawnController;
    Ref<UIManager> uiManager;
    Ref<FireMissionController> fireMissionController;
    /// The booms of both gates. Each has the triggers "open" and "close".
    std::vector<Ref<Animator>> railRoadBarriersAnimators;
    Ref<PoliceCutsceneController> policeCutsceneController;
    Template taxiCharacterTemplate;
    /// The parent of idle passengers.
    Ref<Transform> taxiCharacterContainer;
    Ref<Operator> dispatcher;
    Ref<GameObject> taxiDestinationPointer;
    Ref<GameObject> fireFightDestinationPointer;
    Ref<CriminalsAutopilot> criminalsCar;
    Ref<Drivo::SceneLoader> sceneLoader;
    /// Makes what the dispatchers say, once, for this controller alone.
    std::function<DispatcherPhrases()> phrases;
    bool isMissionSelected = false;
    bool isDestinationReached = false;
  };
  explicit MissionsController(Setup setup);
  ~MissionsController() override;

  /// In a straight line, in world units.
  static constexpr float kShortestRide = 200.f;
  static constexpr AnimatorParameter openRailroadBarrierParameter = "open";
  static constexpr AnimatorParameter closeRailroadBarrierParameter = "close";

  static inline Ref<MissionsController> instance;

  static MissionType CurrentMission() { return instance->mission; }
  static State CurrentState() { return instance->state; }
  static PoliceMissionType CurrentPoliceMissionType() { return instance->policeMissionType; }
  bool IsDestinationReached() const { return _setup.isDestinationReached; }

  // Start and end.

  /// Arms the controller and has the board offer a mission.
  void StartMissionController(bool openMissionsPanelOnStart);
  void OnStartMissionConfirmed(MissionType confirmedMissionType);
  /// The start panel was closed without a start.
  static void OnStartMissionCanceled();
  /// The next offer comes when the dispatcher has fallen silent or, on the highway, when the car is back in the city.
  void FinishMission();
  void OnAllCoinsTapped() { FinishMission(); }
  void OnMissionCompletePanelClosed() { FinishMission(); }
  void OnCriminalsCatchedPanelClosed() { FinishMission(); }

  // Reports of any mission.

  void OnDestinationReached();
  void OnMadeRightTurn();
  void OnMadeWrongTurn();

  // The taxi.

  void PlaceMissioncharacterAtCity(RoadCoordinates startPoint);
  void ReturnTaxiClientToPool(TaxiCharacter& client);
  void OnTaxiMissionFailedPanelClosed();

  // The police.

  void LaunchACriminal(RoadCoordinates startPosition, RoadCoordinates nextMovingRoad);
  void OnCriminalsCatched();
  void BreakPoliceMission();
  void OnCriminalsStartedBagsThrowing();
  void OnCriminalsEscapedMoneyGathering();
  void OnMoneyBagPicked(Ref<Road> roadWithBag);
  bool IsPersecutionContinues() const;

  // Fire rescue.

  void OnWaterBarrelPicked();
  void OnFireMissionFinished(bool isFinishedSuccessful);

  // The highway's gates. Unless `dontInit`, each ends by having the navigation build its grid.

  void OpenHighwayEnter(bool dontInit);
  void CloseHighwayEnter(bool dontInit);
  void OpenHighwayExit(bool dontInit);
  void CloseHighwayExit(bool dontInit);
  /// Opens the entrance and leads to it.
  void EnterHighway(bool setHighwayPrepare);
  /// After `delay` seconds, starts the way back and opens the exit.
  void LeaveHighway(float delay);
  void OnHighwayLeaved();

  // For developers.

  void CompleteTaxiLevels() { CompleteAtOnce(MissionType::Taxi); }
  void CompletePoliceLevels() { CompleteAtOnce(MissionType::Police); }
  void CompleteFirerecueLevels() { CompleteAtOnce(MissionType::FireFight); }
  void DevStartChasing();

  State state = State::None;
  MissionType mission = MissionType::None;
  PoliceMissionType policeMissionType = PoliceMissionType::CriminalsCatch;
  std::vector<PoliceMissionType> policeMissionsQueue{PoliceMissionType::CarStealing, PoliceMissionType::CriminalsCatch,
                                                     PoliceMissionType::MoneyGathering};
  RoadCoordinates currentStartPoint;
  RoadCoordinates currentFinishPoint;
  CityDistricts currentDestinationDistrict = CityDistricts::None;
  Ref<TaxiCharacter> currentTaxiCharacter;
  int currentGatheredWaterBarrels = 0;
  int currentlyGatheredMoneyBags = 0;
  std::vector<Ref<Road>> moneyBagsList;
  bool moneyGatherHasActiveDestination = false;
  /// The car's idle hints run only while this is set. The scene keeps it.
  bool isMissionSelected;

  // For a police mission's start scene and its finale alike.
  static inline Event<> OnStartPlayStartPoliceCutScene;
  static inline Event<> OnFinishPlayStartPoliceCutScene;
  Event<Ref<GameObject> /*carModel*/> FireTruckInited;

 private:
  /// From a mission's end on the highway, or a pick-up there, to the start of the way back.
  static constexpr float kSecondsBeforeLeavingHighway = 3.f;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // missions_controller.cpp
  bool IsOnHighway() const;
  Road& RoadAt(RoadCoordinates cell) const;
  /// Shows the dispatcher in that uniform until the last word, with the music lowered.
  void Brief(OperatorSkin skin, OperatorsPhrasesSequence& briefing, Action<> onEnd = {});
  /// The voice alone.
  void Say(OperatorsPhrasesSequence& speech, Action<> onEnd = {});
  /// Stores it, unless it is stored already.
  static void MarkCompleted(MissionType type);
  void CompleteAtOnce(MissionType type);
  Routine OfferNextMissionAfterSpeech();

  // missions_taxi.cpp
  void FillTaxiClientsPool();
  TaxiCharacter& TakeTaxiClient();
  bool IsPassengerWaiting() const;
  void StartTaxiMission();
  void SetStartPointCity();
  void SetStartPointHighway();
  void PlaceMissionCharacterAtHighway(Transform& place);
  Routine TaxiCountdown();
  void OnDestinationReachedTaxi();
  void SetFinishPoint();
  void SetFinishPointCity();
  void SetFinishPointHighway();
  void DrawDropOff();
  void ShowTaxiPointer(Vec3 position, Ref<Transform> parent);
  void BreakTaxiMission();

  // missions_police.cpp
  void StartPoliceMission();
  Routine PlayStartPoliceCutScene(PoliceMissionType kind);
  void OnPoliceStartCutsceneFinished();
  void LeadToRandomStop();
  void StartCatchACriminalMission();
  void OnDestinationReachedPolice();
  void StartChasing();
  void StartHighwayCriminalsCatching();
  Routine PlayPoliceFinishCutScene(PoliceMissionType kind, float delay);
  void OnPoliceFinalCutsceneFinished();
  void NavigateToNextClosestBag();
  Routine ResetNavigationPoint(RoadCoordinates tile);
  /// The bag has arrived at the counter.
  void OnMoneyBagCounted(bool isLast);

  // missions_fire.cpp
  /// Has the dispatcher speak at the rescue's milestones.
  void ListenToFireRescue();
  void StartFireFightMission();
  void StartWaterGathering();
  void StartMoveToFire();
  void OnHouseWithFireReached();

  // missions_gates.cpp
  void OpenGate(int row, bool dontInit);
  void CloseGate(int row, bool dontInit);
  void MoveBooms(AnimatorParameter trigger, bool dontInit);
  /// Hands the car at the entrance to the highway's director, once.
  void BeginHighwayVisit();
  /// For a mission that fails while the car is in the city. It closes the entrance, but never on a car that is already
  /// through: that one makes its visit and leaves as after any mission.
  void AbandonHighwayEntrance();
  Routine CloseEntranceOrSeeCarThrough();
  Routine WaitUntillCloseHighwayRoad();

  Setup _setup;
  std::unique_ptr<DispatcherPhrases> _phrases;
  std::deque<Ref<TaxiCharacter>> _taxiClientsPool;
  bool _hasHighwayVisitBegun = false;
  bool _hasFinishedInCity = false;
};

// The members' names, for the log.
std::string_view NameOf(MissionsController::State state);
std::string_view NameOf(MissionsController::PoliceMissionType type);
