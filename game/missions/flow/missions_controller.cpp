/*
 * Carries a mission from its offer to the next offer. StartMissionController subscribes to the
 * display and asks it for an offer; a confirmation from there, or the scene loader's Loaded event,
 * reaches OnStartMissionConfirmed, which restores time, touch and sound and starts the chosen
 * kind. Reports from the road are then handled by the value of mission. FinishMission clears
 * mission and state, then either offers the next mission once the speaking has ended or, on the
 * highway, first sends the car home.
 */
#include "game/missions/flow/missions_controller.h"

#include "framework/core/events/pause_manager.h"
#include "framework/core/utility/collections.h"
#include "framework/services/analytics/analytics_manager.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/dispatcher/operator.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/mission_announcer.h"

namespace {

/// The share of its volume that the music keeps under a briefing.
constexpr float kMusicUnderBriefing = 0.7f;

}  // namespace

std::string_view NameOf(MissionsController::State state) {
  // Indexed by the enumerator's value, so the names must keep the order of State:
  // PoliceGatheringMoneyBags is 8 and finds the ninth name. A value past the last name makes at
  // throw std::out_of_range.
  constexpr std::array kNames{"None",
                              "FireFightGatheringWater",
                              "FireFightMovingToFire",
                              "FireFightFireExtinguishing",
                              "PoliceCatchACriminalPrepare",
                              "PoliceCatchACriminalSearching",
                              "PoliceCatchACriminalChasing",
                              "PoliceCatchACriminalHighwayCatching",
                              "PoliceGatheringMoneyBags",
                              "TaxiMovingToStartCity",
                              "TaxiMovingToStartHighway",
                              "TaxiMovingToFinishCity",
                              "TaxiMovingToFinishHighway"};
  return kNames.at(static_cast<std::size_t>(state));
}

std::string_view NameOf(MissionsController::PoliceMissionType type) {
  constexpr std::array kNames{"CriminalsCatch", "CarStealing", "MoneyGathering"};
  return kNames.at(static_cast<std::size_t>(type));
}

// Members are initialised in the order the class declares them. isMissionSelected comes before
// _setup and so reads the argument before it is moved from; _phrases comes after and calls the
// function that _setup then holds.
MissionsController::MissionsController(Setup setup)
    : isMissionSelected(setup.isMissionSelected),
      _setup(std::move(setup)),
      _phrases(std::make_unique<DispatcherPhrases>(_setup.phrases())) {}

// Defined here because _phrases deletes a DispatcherPhrases, a type the header only declares, and
// deleting needs its full definition.
MissionsController::~MissionsController() = default;

void MissionsController::Awake() {
  if (!instance) instance = this;
}

void MissionsController::OnEnable() {
  _setup.sceneLoader->Loaded.Add({this, &MissionsController::OnStartMissionConfirmed});
}

void MissionsController::Start() {
  FillTaxiClientsPool();
  _setup.dispatcher->InitOperator();
  ListenToFireRescue();
}

void MissionsController::OnDisable() {
  if (_setup.sceneLoader) _setup.sceneLoader->Loaded.Remove({this, &MissionsController::OnStartMissionConfirmed});
}

void MissionsController::OnDestroy() {
  if (!_setup.uiManager) return;
  _setup.uiManager->OnMissionCompleteClosed.Remove({this, &MissionsController::OnMissionCompletePanelClosed});
  _setup.uiManager->OnMissionConfirmed.Remove({this, &MissionsController::OnStartMissionConfirmed});
}

void MissionsController::StartMissionController(bool openMissionsPanelOnStart) {
  UIManager& display = *_setup.uiManager;
  display.OnMissionCompleteClosed.Add({this, &MissionsController::OnMissionCompletePanelClosed});
  display.OnMissionConfirmed.Add({this, &MissionsController::OnStartMissionConfirmed});
  Lumo::Utils::ShuffleThis(policeMissionsQueue);
  display.MakeAvailableNextMission(openMissionsPanelOnStart);
}

void MissionsController::OnStartMissionConfirmed(MissionType confirmedMissionType) {
  const std::string kind = Lumo::Utils::NameOf(confirmedMissionType);
  CarController& car = *_setup.carController;
  Log::Info(":: {}", kind);
  TouchController::SetActive(true);
  Time::SetScale(1.f);
  car.MuteEngine(false);
  // Before the briefing, which lowers the music: the tune sets the volume of its own, and started later it would
  // drown the dispatcher.
  Game::AudioHandler::PlayMissionMusic();

  switch (confirmedMissionType) {
    case MissionType::FireFight:
      Lumo::AnalyticsManager::Log(kind, "FirerescueMissionStarted");
      StartFireFightMission();
      car.InitCar(CarController::CarType::FireFight);
      // Raised after InitCar, so that listeners receive the model of the car set up as a fire
      // truck.
      FireTruckInited(car.CarModel());
      break;
    case MissionType::Police:
      Lumo::AnalyticsManager::Log(kind, "PoliceMissionStarted");
      StartPoliceMission();
      break;
    case MissionType::Taxi:
      Lumo::AnalyticsManager::Log(kind, "MissionStarted");
      StartTaxiMission();
      car.InitCar(CarController::CarType::Taxi);
      break;
    // The tutorial and None end here, with time, touch, engine and music already set as for a
    // start but no mission under way.
    default: mission = MissionType::None;
  }
}

void MissionsController::OnStartMissionCanceled() {
  Time::SetScale(1.f);
  instance->_setup.carController->MuteEngine(false);
  instance->_setup.uiManager->ShowMissionsIndicatorsPanel(true);
  Lumo::PauseManager::SetPause(false);
  TouchController::SetActive(true);
}

void MissionsController::FinishMission() {
  // Cleared before the car goes home: OnHighwayLeaved makes the next offer only when it finds
  // mission at None. That is why the highway branch below returns without an offer.
  mission = MissionType::None;
  state = State::None;
  TouchController::SetActive(true);
  Game::AudioHandler::PlayDeffaultSounds();
  if (IsOnHighway()) {
    LeaveHighway(kSecondsBeforeLeavingHighway);
    return;
  }
  // Tells CloseEntranceOrSeeCarThrough that this method has already run in the city, so a car that
  // still passes the gate must be sent home from there.
  _hasFinishedInCity = true;
  StartRoutine(OfferNextMissionAfterSpeech());
  Lumo::AnalyticsManager::Log("City", "Drive City");
}

Routine MissionsController::OfferNextMissionAfterSpeech() {
  co_await While(IsAnyoneSpeaking);
  _setup.uiManager->MakeAvailableNextMission(true);
}

void MissionsController::OnDestinationReached() {
  switch (mission) {
    case MissionType::Taxi: return OnDestinationReachedTaxi();
    case MissionType::Police: return OnDestinationReachedPolice();
    case MissionType::FireFight: return OnHouseWithFireReached();
    default: return;
  }
}

void MissionsController::OnMadeRightTurn() {
  if (mission != MissionType::None) _setup.coinsManager->AddSomeCoins(1);
}

// Police drivers are neither charged nor scolded. In a taxi the coin is lost before the check for
// speech, so a wrong turn during a briefing costs 1 coin but adds no phrase.
void MissionsController::OnMadeWrongTurn() {
  const bool isTaxi = mission == MissionType::Taxi;
  if (!isTaxi && mission != MissionType::FireFight) return;
  if (isTaxi) _setup.coinsManager->LoseSomeCoins(1, true, false);
  if (IsAnyoneSpeaking()) return;
  _setup.dispatcher->PlaySingleRandomSpeech(
      isTaxi ? _phrases->taxiWrongTurnPhrases : _phrases->firerescueWrongTurnPhrases, {});
}

void MissionsController::DevStartChasing() {
  policeMissionType = PoliceMissionType::CriminalsCatch;
  state = State::PoliceCatchACriminalSearching;
  mission = MissionType::Police;
  Log::Info("Start police chasing");
}

void MissionsController::CompleteAtOnce(MissionType type) {
  mission = type;
  GameSettings::SetMissionCompleted(type);
  _setup.uiManager->ShowMissionCompletePanel(type);
}

void MissionsController::MarkCompleted(MissionType type) {
  if (!GameSettings::IsMissionOfTypeCompleted(type)) GameSettings::SetMissionCompleted(type);
}

bool MissionsController::IsOnHighway() const {
  // Goes by the car's drive mode, not by its tile: a car past the gate whose mode has not changed
  // yet still counts as being in the city.
  return _setup.carController->CurrentDriveMode() == CarController::DriveMode::Highway;
}

// The cell must hold a road, since the result is a plain reference to what the navigation finds
// there.
Road& MissionsController::RoadAt(RoadCoordinates cell) const { return *(*_setup.navigationController)[cell]; }

void MissionsController::Brief(OperatorSkin skin, OperatorsPhrasesSequence& briefing, Action<> onEnd) {
  _setup.dispatcher->PlayOperatorsSequenceSpeech(skin, briefing, std::move(onEnd), true, true, kMusicUnderBriefing);
}

void MissionsController::Say(OperatorsPhrasesSequence& speech, Action<> onEnd) {
  _setup.dispatcher->PlayOperatorsSequenceSpeech(OperatorSkin::None, speech, std::move(onEnd), true, false,
                                                 kMusicUnderBriefing);
}
