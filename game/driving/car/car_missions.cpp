/*
 * Watches which tile the car is on and runs the parts of missions that hang on the car. Each
 * physics step in the city, NavigationPositionUpdate() looks up the tile, and OnNewRoadEntered()
 * then handles exits, forced turns, navigation and mission hooks in that order. A taxi stop is
 * ordered by SeatAPassenger() and carried out by Park() on the next tile reported, while on the
 * highway Park() starts at once. For the police, the code guards the road to the highway and
 * handles the capture zone and the siren.
 */
#include "engine/tween/tween.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/missions/police/criminals_capture_zone.h"
#include "game/missions/taxi/taxi_cutscene_controller.h"

using Game::CoreExtensions::SetY;

namespace {

/// The junction from which the road to the highway branches off.
constexpr RoadCoordinates kHighwayJunction{3, 1};
constexpr float kCriminalsBehindMargin = 2.f;
constexpr float kSirenRepeatSeconds = 7.f;

}  // namespace

// It looks before it waits, so that the tile is known from the moment the car is back in the city.
Routine CarController::NavigationPositionUpdate() {
  while (_driveMode == DriveMode::City) {
    // An empty result leaves the present tile in force.
    const Ref<Road> road =
        (*_setup.navigationController)[NavigationController::GetCoordinatesForPosition(transform.Position())];
    // Whatever goes wrong in a mission's hook, the car must go on being turned at corners.
    if (road && road != currentRoad) Guarded(typeid(CarController), [this, road] { OnNewRoadEntered(*road); });
    co_await PhysicsStep();
  }
}

void CarController::OnNewRoadEntered(Road& newRoad) {
  // These two calls need the tile being left, so they come before currentRoad is replaced.
  if (currentRoad->isCrossRoad() || currentRoad->isTurn()) OnTurnOrCrossroadExit();
  OnNewRoadEnteredEvent(currentRoad, newRoad);
  currentRoad = newRoad;
  // A turn forced here comes before the navigation update, which reads nextDirection.
  if (!newRoad.IsDirectionAllowed(nextDirection)) AutoTurn();
  _setup.navigationController->UpdateNavigation(newRoad.coordinates, nextDirection);

  const MissionType mission = MissionsController::CurrentMission();
  if (mission == MissionType::Taxi) TrySeatAPassenger();
  if (mission != MissionType::Police) return;
  const MissionsController::State stage = MissionsController::CurrentState();
  if (stage == MissionsController::State::PoliceCatchACriminalSearching) {
    _setup.navigationController->CheckForPoliceStart(newRoad.coordinates, nextDirection);
  } else if (stage == MissionsController::State::PoliceCatchACriminalChasing &&
             newRoad.coordinates == kHighwayJunction) {
    GuardHighwayEntrance();
  }
}

void CarController::GuardHighwayEntrance() {
  const Vec3 toCriminals = CriminalsAutopilot::instance->transform.Position() - transform.Position();
  // The car may go on unless the criminals lie more than 2 units off toward +x or -z: a difference
  // of (1, 0, -1) returns here, while (5, 0, 0) does not.
  if (toCriminals.x <= kCriminalsBehindMargin && -toCriminals.z <= kCriminalsBehindMargin) return;
  Log::Info("Not allowed to enter highway. Criminals car should be first");
  if (kCompass[SlotOf(movingDirection)] != movingDirection) return;
  // This turn replaces one that the junction itself has just forced; two at once would throw the car off the road.
  _turn.Stop();
  // The tweens of the stopped turn have to go as well, or they would pull against the new ones.
  Tweens::Kill(transform);
  // Heading north it turns right to the east, heading west it turns left to the south.
  const bool turnRight = IsNorthOrSouth(movingDirection);
  _turn = StartRoutine(
      ProcessTurn(turnRight, turnRight ? RightOf(movingDirection) : LeftOf(movingDirection), std::nullopt));
}

void CarController::SeatAPassenger(bool takeAClient) {
  PlayStartCarSound();
  _shouldPark = true;
  _takeAPassenger = takeAClient;
}

void CarController::TrySeatAPassenger() {
  // The order stands until Park() clears it.
  if (!_shouldPark) return;
  const Vec3 place = NavigationController::GetParkingPosition(*currentRoad, nextDirection);
  StartRoutine(Park(SetY(place, transform.Position().y), true));
}

void CarController::SeatAPassengerOnHighway(bool takeAClient, Vec3 parkingPosition) {
  Log::Info("Seat a passenger on highway");
  PlayStartCarSound();
  _takeAPassenger = takeAClient;
  StartRoutine(Park(parkingPosition, false));
}

Routine CarController::Park(Vec3 parkingPoint, bool inCity) {
  Log::Info("Parking");
  _isClosedDoor = _shouldPark = false;
  state = State::Parking;
  TouchController::SetActive(false);
  SetAnimatorValue(CarAnimation::kSideVelocity, 0.f);
  if (animator) animator->SetEnabled(false);
  forwardMoveCoef = movingCoef = 0.f;

  // In the city the car faces the point by 0.5 s, starts to straighten at 0.75 s and arrives at 1
  // s, when the taxi cutscene starts; the straightening ends at 1.25 s. The highway doubles these
  // times.
  const float seconds = inCity ? _setup.parkingTime : 2.f * _setup.parkingTime;
  // Fixed before the tweens start. With the body at x = 10, its model at 9 and the point at 12,
  // the body goes to 12 + 10 - 9 = 13, which puts the model on 12 if the heading is unchanged.
  const Vec3 start = transform.Position();
  // It is the visible model that is to end on the point.
  Tweens::Move(transform, SetY(parkingPoint + start - _carModel->transform.Position(), start.y), seconds)
      .SetEase(Ease::Linear);
  // Height is taken out of the direction so that the car does not pitch.
  Tweens::Rotate(transform, ToEuler(LookRotation(SetY(parkingPoint - start, 0.f))), seconds * 0.5f);
  if (_driveMode == DriveMode::Highway) _setup.missionsController->OnDestinationReached();
  co_await Seconds(seconds * 0.75f);

  Tweens::Rotate(transform, GetRotationForDirection(inCity ? nextDirection : Direction::N), seconds * 0.5f);
  if (MissionsController::CurrentMission() != MissionType::Taxi) co_return;
  _setup.navigationController->HideParkingCarModel();
  co_await Seconds(seconds * 0.25f);

  TaxiCutsceneController::instance->StartCutscene(_takeAPassenger);
}

void CarController::OnHighwayEntered() {
  if (MissionsController::CurrentState() == MissionsController::State::PoliceCatchACriminalHighwayCatching) {
    _setup.criminalsCaptureZone->Activate();
  }
}

void CarController::DisableCriminalsCaptureZone() { _setup.criminalsCaptureZone->Disable(); }

void CarController::OnCriminalCaught() {
  DisableCriminalsCaptureZone();
  TouchController::SetActive(false);
}

void CarController::OnCriminalCatched() {
  OnCriminalCaught();
  _isEngineEnabled = false;
}

void CarController::OnCriminalsHit() {
  FireAnimatorTrigger(CarAnimation::kOnCriminalsHit);
  // The car slows as in a bump from behind, with the throttle cut to 0.2 and a weak recovery for
  // stunTime, but no coins are taken.
  StartRoutine(BackBump());
}

void CarController::TurnOnPoliceSirenLight() { _setup.policeSirenObject->SetActive(true); }

void CarController::PlayPoliceSiren() {
  TurnOnPoliceSirenLight();
  StartRoutine(RepeatPoliceSiren());
}

Routine CarController::RepeatPoliceSiren() {
  while (true) {
    Game::AudioHandler::PlayPoliceSiren();
    co_await Seconds(kSirenRepeatSeconds);
  }
}

void CarController::StopPoliceSiren() {
  Game::AudioHandler::StopPoliceSiren();
  _setup.policeSirenObject->SetActive(false);
}
