/*
 * Runs the police mission from the opening cutscene through search and chase to a catch, a failure
 * or the gathering of money bags. Two fields steer it: mission says whether a mission is on, and
 * state says which step is next, so late callbacks and speech loops look at them before acting.
 * Arrivals at a destination push state forward, while the criminals' car reports hits and escapes
 * from its own routines. A mission of the MoneyGathering kind does not fail on an escape but goes
 * on with bags in the city, led by moneyBagsList and a flag that allows one navigation target at a
 * time.
 */
#include "framework/core/deferred/delayed_call_handler.h"
#include "framework/engagement/ads/ads_manager.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/car/top_lights.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/scenery/world_bend_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/dispatcher/operator.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/missions/police/money_bag.h"
#include "game/missions/police/police_cutscene_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/hud/ui_manager.h"
#include "game/world/highway/highway_controller.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "game/world/pick_ups/spawn_controller.h"

namespace {

constexpr float kLeastSecondsBetweenUrgings = 10.f;
constexpr float kMostSecondsBetweenUrgings = 16.f;
constexpr float kSecondsFromCatchToQuiet = 2.f;
constexpr float kSecondsFromLastBagToFinale = 0.5f;
constexpr float kBagTilePollSeconds = 0.2f;

// The model is asked for at the time of the call, so the lights belong to the one now in use; a
// model without TopLights is passed over.
void ToggleRoofLights(const CarController& car, bool areOn) {
  if (const Ref<TopLights> lights = car.CarModel()->Get<TopLights>()) lights->Toggle(areOn);
}

void ClearScreenForCutScene(UIManager& display) {
  Lumo::AdsManager::HideSmallBanner();
  TouchController::SetActive(false);
  display.HideSpeedometer();
  display.HideCoinsPanel();
  display.HideMissionsIndicatorsPanel();
  display.HidePauseButton();
  display.ShowSkipCutsceneButton();
}

// Restores only part of what ClearScreenForCutScene took away. The banner, touch input, pause
// button and mission indicators are left as they are, so a caller that needs them must bring them
// back itself.
void RestoreScreenAfterCutScene(UIManager& display) {
  display.ShowSpeedometer();
  display.ShowCoinsPanel();
  display.HideSkipCutsceneButton();
}

// Shared by both successful endings. DisableCar also stops the car's routines, so callers delay
// this until the car has finished what it is doing.
void EndPursuit(CriminalsAutopilot& criminals) {
  Game::AudioHandler::StopPoliceSiren();
  Game::AudioHandler::PlayDeffaultSounds();
  criminals.DisableCar();
}

}  // namespace

// The kind is stored in policeMissionType before the cutscene and the car model are chosen from
// it, and it stays there for the rest of the mission.
void MissionsController::StartPoliceMission() {
  mission = MissionType::Police;
  policeMissionType = policeMissionsQueue.front();
  // The kind just taken goes to the back, so the queue keeps its size and the kinds take turns: A,
  // B, C gives A, then B, then C, then A again. The queue must not be empty, since front() has no
  // answer then.
  std::ranges::rotate(policeMissionsQueue, policeMissionsQueue.begin() + 1);
  StartRoutine(PlayStartPoliceCutScene(policeMissionType));
  _setup.taxiDestinationPointer->SetActive(false);
  _setup.criminalsCar->InitializeCar(policeMissionType);
}

// The routine is suspended while the cutscene plays; everything after the wait hands control back
// to the player and then starts the mission proper.
Routine MissionsController::PlayStartPoliceCutScene(PoliceMissionType kind) {
  ClearScreenForCutScene(*_setup.uiManager);
  OnStartPlayStartPoliceCutScene();
  co_await _setup.policeCutsceneController->PlayStartCutScene(kind);

  OnFinishPlayStartPoliceCutScene();
  TouchController::SetActive(true);
  RestoreScreenAfterCutScene(*_setup.uiManager);
  OnPoliceStartCutsceneFinished();
}

void MissionsController::OnPoliceStartCutsceneFinished() {
  // The mission may have been ended while the cutscene was playing; without this test the police
  // car and siren would be set up for a mission that is gone.
  if (mission == MissionType::None) return;
  Lumo::AdsManager::ShowSmallBanner();
  _setup.carController->InitCar(CarController::CarType::Police);
  Log::Info("police mission: {}", NameOf(policeMissionType));
  StartCatchACriminalMission();
  if (policeMissionType == PoliceMissionType::MoneyGathering) currentlyGatheredMoneyBags = 0;
}

void MissionsController::LeadToRandomStop() {
  _setup.navigationController->SetNewDestinationPoint(_setup.navigationController->GetRandomRoadToStop());
}

// Sets the first stop of the patrol. No criminal is being chased yet: the state has to pass
// through preparing and searching before StartChasing is called.
void MissionsController::StartCatchACriminalMission() {
  LeadToRandomStop();
  state = State::PoliceCatchACriminalPrepare;
  _setup.carController->TurnOnPoliceSirenLight();
  Game::AudioHandler::PlayPolicePatrollingMusic();
  _setup.criminalsCar->ToggleSign(true);
  Brief(OperatorSkin::Police,
        Random::Range(0, 2) == 0 ? _phrases->policeStartBriefing1 : _phrases->policeStartBriefing2);
}

// One step of the mission for each arrival, with state deciding what the arrival means. The first
// one turns preparing into searching, the next one starts the chase, and states not listed ignore
// it.
void MissionsController::OnDestinationReachedPolice() {
  Log::Info("dest riched police. state: {}", NameOf(state));
  switch (state) {
    case State::PoliceCatchACriminalPrepare: state = State::PoliceCatchACriminalSearching; return;
    case State::PoliceCatchACriminalSearching: return StartChasing();
    case State::PoliceCatchACriminalChasing:
      // In this kind the chase ends by escape, by a catch or by the last bag, so reaching a stop
      // changes nothing.
      if (policeMissionType == PoliceMissionType::MoneyGathering) return;
      // As long as the criminals are on their first leg, the player just gets another random stop.
      // After that leg an arrival opens the highway part instead.
      if (_setup.criminalsCar->MovingToIntermediatePoint()) return LeadToRandomStop();
      BeginHighwayVisit();
      return StartHighwayCriminalsCatching();
    case State::PoliceGatheringMoneyBags:
      Log::Info("Destination reached money gather");
      // Must be cleared first, because NavigateToNextClosestBag returns at once while the flag is
      // set.
      moneyGatherHasActiveDestination = false;
      return NavigateToNextClosestBag();
    default: return;
  }
}

// Activating the car starts its Ram routine, which waits a frame before it measures anything, so
// the position set on the next line is already in force by then. The second coordinate is not
// used.
void MissionsController::LaunchACriminal(RoadCoordinates startPosition, RoadCoordinates /*nextMovingRoad*/) {
  _setup.criminalsCar->gameObject.SetActive(true);
  _setup.criminalsCar->transform.SetPosition(RoadAt(startPosition).transform.Position());
}

// Serves as the condition of the urging loop. Gathering bags is left out on purpose of the state
// test, so the urging ends when the criminals get away, even though the mission goes on.
bool MissionsController::IsPersecutionContinues() const {
  return mission == MissionType::Police &&
         (state == State::PoliceCatchACriminalChasing || state == State::PoliceCatchACriminalHighwayCatching);
}

// The state is changed before the speech is queued because keepUrging depends on it through
// IsPersecutionContinues. The criminals get their route from the player's present road and next
// direction, so both cars leave the same junction the same way.
void MissionsController::StartChasing() {
  const CarController& car = *_setup.carController;
  Game::AudioHandler::PlayHighwayMusic();
  state = State::PoliceCatchACriminalChasing;
  LeadToRandomStop();
  _setup.criminalsCar->EnableNavigation(car.currentRoad, car.nextDirection);

  const auto keepUrging = [this] {
    _setup.dispatcher->PlayRandomSpeechInLoop([self = Ref(this)] { return self && self->IsPersecutionContinues(); },
                                              _phrases->policeHurryingSpeeches, kLeastSecondsBetweenUrgings,
                                              kMostSecondsBetweenUrgings, 0.f);
  };
  _setup.dispatcher->StopSpeech(true);
  Say(_phrases->policeFoundRobberSpeech, {this, keepUrging});
  _setup.uiManager->ActivateProgressBar();
  ToggleRoofLights(car, true);
}

// The new state still counts as pursuit in IsPersecutionContinues, so the urging started by
// StartChasing carries on over the change to the highway.
void MissionsController::StartHighwayCriminalsCatching() {
  state = State::PoliceCatchACriminalHighwayCatching;
  _setup.criminalsCar->ToggleSign(false);
  Log::Info("HIGHWAY CATCHING");
}

void MissionsController::OnCriminalsCatched() {
  _setup.dispatcher->StopSpeech(false);
  // Ends the pursuit for IsPersecutionContinues right away, while policeMissionType stays readable
  // for the finale below.
  mission = MissionType::None;
  CriminalsAutopilot::instance->OnCatched();
  _setup.carController->OnCriminalCatched();
  _setup.uiManager->DisableProgressBar();
  // OnCatched has just started StopCar, and DisableCar would cut that routine off, so the car is
  // given two seconds to lose its speed first. The cutscene does not wait for this.
  Lumo::DelayedCallHandler::Invoke({this, [this] { EndPursuit(*_setup.criminalsCar); }}, kSecondsFromCatchToQuiet,
                                   false);
  StartRoutine(PlayPoliceFinishCutScene(policeMissionType, 0.f));
  ToggleRoofLights(*_setup.carController, false);
}

Routine MissionsController::PlayPoliceFinishCutScene(PoliceMissionType kind, float /*delay*/) {
  OnStartPlayStartPoliceCutScene();
  // Leaving the gathering state here also keeps a waiting ResetNavigationPoint from putting up an
  // arrow during the finale.
  state = State::None;
  ClearScreenForCutScene(*_setup.uiManager);
  _setup.uiManager->HideTimerPanel();
  Game::AudioHandler::PlayMissionCompleteSound();
  // Remembered before the wait so that traffic is switched back on exactly when it was switched
  // off, even if the car has changed place during the cutscene.
  const bool wasOnHighway = IsOnHighway();
  if (wasOnHighway) HighwayTraficControler::instance->SetTraficEnableState(false, true);
  // The blocker is placed from where the criminals' car stands, so this must come before the
  // cutscene starts. The MoneyGathering finale goes without it.
  if (kind != PoliceMissionType::MoneyGathering) {
    _setup.policeCutsceneController->SetRaidBlockerPosition(
        HighwayController::instance->GetClosestPoliceRaidPoint(CriminalsAutopilot::instance->transform.Position()));
  }
  co_await _setup.policeCutsceneController->PlayFinishCutScene(kind, 0.f);

  if (wasOnHighway) HighwayTraficControler::instance->SetTraficEnableState(true, false);
  OnFinishPlayStartPoliceCutScene();
  OnPoliceFinalCutsceneFinished();
}

// Both a catch and the last bag end here, and it is here that the mission is marked completed;
// BreakPoliceMission does not do so.
void MissionsController::OnPoliceFinalCutsceneFinished() {
  UIManager& display = *_setup.uiManager;
  WorldBendController::Instance()->SetEnableOrDisable(true);
  _setup.navigationController->StopNavigation();
  RestoreScreenAfterCutScene(display);
  display.HideTimerPanel();
  display.ShowMissionCompletePanel(MissionType::Police);
  _setup.carController->DisableCriminalsCaptureZone();
  Lumo::AdsManager::ShowSmallBanner();
  MarkCompleted(MissionType::Police);
  _setup.coinsManager->GenerateCoinsInFrontOfCar();
}

// Failure needs no cutscene, so everything the chase switched on is taken down at once. With
// mission and state cleared, a speech loop or a navigation poll that wakes up later finds nothing
// to continue.
void MissionsController::BreakPoliceMission() {
  CarController& car = *_setup.carController;
  Log::Info("Break police mission");
  _setup.uiManager->EnableFailedMissionWindow(MissionType::Police);
  _setup.uiManager->HideTimerPanel();
  Say(_phrases->policeMissionFailedSpeech);
  mission = MissionType::None;
  state = State::None;
  _setup.criminalsCar->DisableCar();
  car.StopPoliceSiren();
  car.DisableCriminalsCaptureZone();
  _setup.navigationController->StopNavigation();
  ToggleRoofLights(car, false);
  AbandonHighwayEntrance();
}

void MissionsController::OnCriminalsStartedBagsThrowing() {
  currentlyGatheredMoneyBags = 0;
  _setup.uiManager->ShowMoneyBagsGatheringPanel(0, _setup.totalMoneyBagsAmount);
  Say(_phrases->policeMoneyGatheringBriefing);
}

// Turns an escape into the second half of the mission. Bags picked up during the chase still
// count: with a total of 10 and 4 gathered, 6 new ones are generated.
void MissionsController::OnCriminalsEscapedMoneyGathering() {
  state = State::PoliceGatheringMoneyBags;
  _setup.criminalsCar->DisableCar();
  _setup.carController->StopPoliceSiren();
  _setup.navigationController->StopNavigation();
  moneyGatherHasActiveDestination = false;
  _setup.uiManager->ShowMoneyBagsGatheringPanel(currentlyGatheredMoneyBags, _setup.totalMoneyBagsAmount);
  _setup.uiManager->DisableProgressBar();

  _setup.spawnController->GenerateCityMoneyBags(_setup.totalMoneyBagsAmount - currentlyGatheredMoneyBags);
  for (const Ref<GameObject> object : PoolManager::GetPoolByName(PoolNames::kMoneyBag)->pooledObjects) {
    // One entry per bag, not per road: two bags on the same road list it twice, which matches
    // OnMoneyBagPicked erasing a single entry per pick. Every object in this pool must carry a
    // MoneyBag, as the reference is used untested.
    if (const Ref<MoneyBag> bag = object->Get<MoneyBag>(); bag->IsOnRoad()) moneyBagsList.push_back(bag->roadReference);
  }
  NavigateToNextClosestBag();
}

// Sorts by straight-line distance from the car, so the nearest bag may still be a longer drive
// than the second. It does nothing while a target is active, so callers clear the flag when they
// want a new one.
void MissionsController::NavigateToNextClosestBag() {
  Log::Info("navigate to next point");
  if (moneyBagsList.empty() || moneyGatherHasActiveDestination) return;
  const CarController& car = *_setup.carController;
  std::ranges::stable_sort(moneyBagsList, {}, [&car](Ref<Road> road) {
    return Distance(road->transform.Position(), car.transform.Position());
  });

  const bool isLast = moneyBagsList.size() == 1;
  // A target on the car's own road is passed over for the next nearest: with A, B, C and the car
  // on A, the index is 1 and B is chosen. Index 1 exists because the list holds at least two
  // entries when isLast is false.
  const std::size_t next = !isLast && moneyBagsList.front() == car.currentRoad ? 1 : 0;
  Log::Info("set new point {}", next);
  if (isLast) {
    // With one entry there is no other bag to send the car to first, so the target is set once the
    // car is off that tile.
    StartRoutine(ResetNavigationPoint(moneyBagsList[next]->coordinates));
  } else {
    _setup.navigationController->SetNewDestinationPoint(moneyBagsList[next]->coordinates);
  }
  moneyGatherHasActiveDestination = true;
}

// If the car is elsewhere to begin with, the loop is skipped and the target is set without delay.
Routine MissionsController::ResetNavigationPoint(RoadCoordinates tile) {
  while (_setup.carController->currentRoad->coordinates == tile) co_await Seconds(kBagTilePollSeconds);
  // After a skipped finale nobody would take this arrow down again.
  if (state == State::PoliceGatheringMoneyBags) _setup.navigationController->SetNewDestinationPoint(tile);
}

// During the chase a pick only raises the counter; the list and the navigation matter once the
// criminals have escaped.
void MissionsController::OnMoneyBagPicked(Ref<Road> roadWithBag) {
  if (state == State::PoliceGatheringMoneyBags) {
    if (const auto listed = std::ranges::find(moneyBagsList, roadWithBag); listed != moneyBagsList.end()) {
      moneyBagsList.erase(listed);
    }
    moneyGatherHasActiveDestination = false;
    NavigateToNextClosestBag();
  }

  Game::AudioHandler::PlayMoneyBagPicked();
  // The criminals may throw one more while the last is on its way to the counter.
  if (currentlyGatheredMoneyBags >= _setup.totalMoneyBagsAmount) return;
  // The increment comes before the comparison: with a total of 10, the pick that lifts 9 to 10 is
  // the last.
  const bool isLast = ++currentlyGatheredMoneyBags == _setup.totalMoneyBagsAmount;
  if (isLast) {
    // Bags may still lie on the road when the count is full. Emptying the list as well keeps a
    // later arrival from leading the player to one.
    moneyBagsList.clear();
    _setup.spawnController->RemoveAllMoneyBags();
  }
  // isLast is captured as it was at this pick, while the counter is read when the bag lands. With
  // two bags in flight, both landings may show the newer number.
  _setup.uiManager->GeneratePickedByCarMoneyBag({this, [this, isLast] { OnMoneyBagCounted(isLast); }});
}

void MissionsController::OnMoneyBagCounted(bool isLast) {
  _setup.uiManager->UpdateMoneyBagsGatheringPanel(currentlyGatheredMoneyBags, _setup.totalMoneyBagsAmount);
  if (!isLast) return;
  // The last bag can be picked while the criminals are still driving, so the pursuit has to be
  // ended here too before the finale.
  const auto celebrate = [this] {
    EndPursuit(*_setup.criminalsCar);
    _setup.uiManager->HideMoneyBagsGatheringPanel();
    StartRoutine(PlayPoliceFinishCutScene(policeMissionType, 0.f));
  };
  Lumo::DelayedCallHandler::Invoke({this, celebrate}, kSecondsFromLastBagToFinale, false);
}
