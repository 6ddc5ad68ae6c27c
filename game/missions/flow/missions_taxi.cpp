/*
 * Runs the taxi mission: it draws a pick-up point in the city or on the highway, sets a time limit
 * for getting there, then draws a drop-off and marks the ride completed. The state names both the
 * leg and the place, and OnDestinationReachedTaxi reads it to decide what an arrival means.
 * TaxiCountdown and the hurrying speech run beside it and end when the state leaves the two
 * pick-up legs. Passenger figures come from a small pool and go back to it through their own
 * event.
 */
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/missions/dispatcher/operator.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/taxi/passenger_seat_zone.h"
#include "game/missions/taxi/taxi_cutscene_controller.h"
#include "game/shell/hud/ui_manager.h"
#include "game/world/highway/highway_controller.h"

namespace {

constexpr int kPassengerFigures = 2;
/// A draw that has failed so often is taken to have no answer in this city.
constexpr int kMostDraws = 200;
constexpr float kFirstHurryingSeconds = 5.f;
constexpr float kLeastHurryingSeconds = 15.f;
constexpr float kMostHurryingSeconds = 20.f;

}  // namespace

// Each figure is parked by a direct call and then subscribed once for its lifetime. Subscribing
// again on every use would put the same figure into the pool several times.
void MissionsController::FillTaxiClientsPool() {
  for (int i = 0; i < kPassengerFigures; ++i) {
    TaxiCharacter& client = *Instantiate(_setup.taxiCharacterTemplate).Get<TaxiCharacter>();
    ReturnTaxiClientToPool(client);
    client.OnReturnToPool.Add({this, &MissionsController::ReturnTaxiClientToPool});
  }
}

// Figures return to the back and are taken from the front, so they take turns. The parent is set
// first because the zero position is meant relative to the container.
void MissionsController::ReturnTaxiClientToPool(TaxiCharacter& client) {
  client.gameObject.SetActive(false);
  client.transform.SetParent(_setup.taxiCharacterContainer);
  client.transform.SetLocalPosition(kZero);
  _taxiClientsPool.push_back(client);
}

// Needs a figure in the pool; with two in all, one must have come back before a third is taken.
// The cutscene controller is given the same figure so that both work with the passenger now in
// play.
TaxiCharacter& MissionsController::TakeTaxiClient() {
  currentTaxiCharacter = _taxiClientsPool.at(0);
  _taxiClientsPool.pop_front();
  TaxiCutsceneController::instance->SetTaxiCharacter(currentTaxiCharacter);
  return *currentTaxiCharacter;
}

void MissionsController::PlaceMissioncharacterAtCity(RoadCoordinates startPoint) {
  TakeTaxiClient().InitializeCharacterOnCity(NavigationController::GetCharacterPosition(startPoint),
                                             _setup.carController);
}

void MissionsController::PlaceMissionCharacterAtHighway(Transform& place) {
  TakeTaxiClient().InitializeCharacterOnHighway(place, _setup.carController);
}

// Becomes false as soon as SetFinishPoint chooses a drop-off, which ends the countdown and the
// hurrying without either being stopped by hand.
bool MissionsController::IsPassengerWaiting() const {
  return state == State::TaxiMovingToStartCity || state == State::TaxiMovingToStartHighway;
}

// The position is in world space and is set after the parent. City callers pass no parent, while
// on the highway the pointer hangs on the passenger's place and moves along with it.
void MissionsController::ShowTaxiPointer(Vec3 position, Ref<Transform> parent) {
  GameObject& pointer = *_setup.taxiDestinationPointer;
  pointer.transform.SetParent(parent);
  pointer.transform.SetPosition(position);
  pointer.SetActive(true);
}

void MissionsController::StartTaxiMission() {
  mission = MissionType::Taxi;
  _setup.uiManager->HideMissionsIndicatorsPanel();
  // With a probability of 0.7, a draw of 0.6 starts in the city and 0.8 on the highway.
  if (Random::Value() <= _setup.probabilityOfStartAtCity) {
    SetStartPointCity();
  } else {
    SetStartPointHighway();
  }
  const auto keepHurrying = [this] {
    const auto isWaiting = [self = Ref(this)] { return self->IsPassengerWaiting(); };
    _setup.dispatcher->PlayRandomSpeechInLoop(isWaiting, _phrases->taxiHurryingSpeeches, kLeastHurryingSeconds,
                                              kMostHurryingSeconds, kFirstHurryingSeconds);
  };
  Brief(OperatorSkin::Taxi, _phrases->taxiStartBriefing, {this, keepHurrying});
  // Must follow the choice of the start point, since the countdown picks its limit from the state
  // set there.
  StartRoutine(TaxiCountdown());
}

void MissionsController::SetStartPointCity() {
  state = State::TaxiMovingToStartCity;
  int draws = 0;
  do {
    // Draws again while the pick-up equals the last city drop-off. After 200 such draws the point
    // is accepted as it is, so a city with a single candidate does not hang the game.
    currentStartPoint = _setup.navigationController->GetRandomDistantRoadToStop();
  } while (currentStartPoint == currentFinishPoint && ++draws < kMostDraws);
  _setup.navigationController->SetNewDestinationPoint(currentStartPoint);
  PlaceMissioncharacterAtCity(currentStartPoint);
  ShowTaxiPointer(RoadAt(currentStartPoint).transform.Position(), {});
}

void MissionsController::SetStartPointHighway() {
  state = State::TaxiMovingToStartHighway;
  Transform& place = *HighwayController::instance->PlacePassenger();
  PlaceMissionCharacterAtHighway(place);
  EnterHighway(false);
  ShowTaxiPointer(place.Position(), place);
}

// Counts whole seconds: a limit of 3 shows 3, 2 and 1, and runs out after three waits.
Routine MissionsController::TaxiCountdown() {
  const auto isRunning = [this] { return mission == MissionType::Taxi && IsPassengerWaiting(); };
  int secondsLeft = state == State::TaxiMovingToStartCity ? _setup.maxTimeToReachCharacterCity
                                                          : _setup.maxTimeToReachCharacterHighway;
  _setup.uiManager->ShowTimerPanel();
  for (; isRunning() && secondsLeft > 0; --secondsLeft) {
    _setup.uiManager->UpdateTimerPanel(static_cast<float>(secondsLeft));
    co_await Seconds(1.f);
  }
  // Asked again because the loop also ends when the passenger is picked up; an arrival during the
  // last second therefore still counts.
  if (isRunning()) BreakTaxiMission();
  _setup.uiManager->HideTimerPanel();
}

void MissionsController::OnDestinationReachedTaxi() {
  const auto deliver = [this] {
    _setup.taxiDestinationPointer->SetActive(false);
    MarkCompleted(MissionType::Taxi);
  };
  switch (state) {
    case State::TaxiMovingToStartCity:
      SetFinishPoint();
      _setup.carController->SeatAPassenger(true);
      break;
    case State::TaxiMovingToStartHighway:
      // A highway leg has two arrivals. The first, with the car still in the city, begins the
      // highway visit and leaves the state alone; the second, on the highway, is the passenger.
      // The drop-off leg below works alike.
      if (!IsOnHighway()) return BeginHighwayVisit();
      Log::Info("Get passenger on highway");
      SetFinishPoint();
      _setup.taxiDestinationPointer->SetActive(false);
      break;
    case State::TaxiMovingToFinishCity:
      _setup.carController->SeatAPassenger(false);
      deliver();
      break;
    case State::TaxiMovingToFinishHighway:
      if (!IsOnHighway()) return BeginHighwayVisit();
      deliver();
      break;
    default: break;
  }
}

void MissionsController::SetFinishPoint() {
  // From the highway the ride goes to the city whatever the draw. With a probability of 0.6, a
  // draw of 0.8 means the highway for a car in the city, but the city for one already on the
  // highway.
  const bool inCity = Random::Value() <= _setup.probabilityOfFinishAtCity || IsOnHighway();
  Log::Info("set finish point: {}", inCity ? "True" : "False");
  if (inCity) {
    SetFinishPointCity();
  } else {
    SetFinishPointHighway();
  }
}

void MissionsController::SetFinishPointCity() {
  state = State::TaxiMovingToFinishCity;
  // Comes before the pointer and the navigation, which both read the point it stores.
  DrawDropOff();
  ShowTaxiPointer(RoadAt(currentFinishPoint).transform.Position(), {});
  if (IsOnHighway()) {
    LeaveHighway(kSecondsBeforeLeavingHighway);
  } else {
    _setup.navigationController->SetNewDestinationPoint(currentFinishPoint);
  }
}

// Tries random stops first and settles for the farthest one if none is far enough, so a small city
// still gets a drop-off. If no district has a stop, the previous point and district remain.
void MissionsController::DrawDropOff() {
  const NavigationController& navigation = *_setup.navigationController;
  const auto lengthOfRideTo = [this](const Road& stop) {
    return Distance(stop.transform.Position(), RoadAt(currentStartPoint).transform.Position());
  };
  const auto choose = [this](CityDistricts district, const Road& stop) {
    currentDestinationDistrict = district;
    currentFinishPoint = stop.coordinates;
  };

  for (int draw = 0; draw < kMostDraws; ++draw) {
    const CityDistricts district = navigation.GetRandomDistrict();
    // A district without stops has nothing to draw from; skipping it still uses up one of the
    // tries.
    if (navigation.StopsOf(district).empty()) continue;
    const Road& stop = *navigation.GetRandomRoadAtDistrict(district);
    // On the highway the length is not tested: SetStartPointHighway leaves currentStartPoint
    // untouched, so it does not tell where this ride began.
    if (IsOnHighway() || lengthOfRideTo(stop) >= kShortestRide) return choose(district, stop);
  }

  // Below any real distance, so even a stop at the start point itself is taken when there is no
  // other. With stops at 120 and 250, 250 wins; of equal ones the first is kept.
  float longest = -1.f;
  for (const CityDistricts district : kDistricts) {
    for (const Ref<Road> stop : navigation.StopsOf(district)) {
      if (const float length = lengthOfRideTo(*stop); length > longest) {
        longest = length;
        choose(district, *stop);
      }
    }
  }
}

// Sets no currentFinishPoint, so the next city pick-up is still compared with the last drop-off in
// the city.
void MissionsController::SetFinishPointHighway() {
  state = State::TaxiMovingToFinishHighway;
  EnterHighway(false);
  Transform& place = *HighwayController::instance->PlacePassengerFinish();
  ShowTaxiPointer(place.Position(), place);
  currentDestinationDistrict = CityDistricts::Cottages;
}

// Leaves mission and state as they are: the test further down needs the state to tell a city
// pick-up from a highway one.
void MissionsController::BreakTaxiMission() {
  Say(*_phrases->firerescueFailedMissionPhrases.Get());
  _setup.uiManager->EnableFailedMissionWindow(MissionType::Taxi);
  _setup.navigationController->StopNavigation();
  currentTaxiCharacter->ReturnToPool();
  _setup.taxiDestinationPointer->SetActive(false);
  _setup.navigationController->HideParkingCarModel();
  if (state != State::TaxiMovingToStartHighway) return;

  // Also from the city: a car that is through the gate would else stop for a passenger who has gone.
  PassengerSeatZone::DisableAllZones();
  if (IsOnHighway()) {
    Log::Info("Break taxi highway");
  } else {
    AbandonHighwayEntrance();
  }
}

void MissionsController::OnTaxiMissionFailedPanelClosed() {
  // On the highway, closing the panel does not finish the mission.
  if (!IsOnHighway()) FinishMission();
}
