/*
 * Plays the passages between city and highway as routines: the player's way up, the criminals' way
 * up and the player's return. Each one starts a movement, waits for its known length and then puts
 * the car exactly where the next drive mode expects it. The player's passages mute the touch input
 * and bring the near clip plane closer at the start, and restore both at the end. The waits must
 * match the lengths of the tweens and animations they cover, since nothing reports their end.
 */
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/services/analytics/analytics_manager.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/scenery/world_bend_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/shell/scenes/game_events.h"
#include "game/world/highway/highway_controller.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "game/world/pick_ups/spawn_controller.h"

using Game::CoreExtensions::SetY;

namespace {

constexpr RoadCoordinates kEntryTile{1, 1};
constexpr RoadCoordinates kReturnTile{1, 36};
constexpr float kParkingSeconds = 0.5f;
// Half of the parking time: the first turn fills the first half, and a second turn can follow in
// the other.
constexpr float kTurnSeconds = kParkingSeconds / 2.f;
constexpr float kLeavingSeconds = 2.f;
constexpr float kNearPlaneOnRamp = 10.f;
constexpr float kNearPlane = 15.f;
constexpr float kPlayerStartHeight = 0.4f;
constexpr float kCriminalsStartHeight = 0.37f;

// The cell must hold a road, since the lookup is dereferenced unchecked.
Road& Tile(RoadCoordinates cell) { return *(*NavigationController::instance)[cell]; }

void LogPlace(std::string_view change) { Lumo::AnalyticsManager::LogEvent(GameEvents::LicationType, change); }

/// Drives the car to the foot of the ramp, at its own height, and answers with the tween of its position.
Tween PullUp(Transform& car, Vec3 place) {
  // Keeping the car's own height makes the direction level, and only its heading goes into the
  // turn, so the car does not pitch or roll.
  const Vec3 end = SetY(place, car.Position().y);
  const Tween move = Tweens::Move(car, end, kParkingSeconds).SetEase(Ease::Linear);
  Tweens::Rotate(car, kUp * ToEuler(LookRotation(end - car.Position())).y, kTurnSeconds);
  return move;
}

// Call it once the turn from PullUp has had its time, or two tweens would drive the same rotation.
void FaceTheRamp(Transform& car) {
  Tweens::Rotate(car, CarController::GetRotationForDirection(Direction::W), kTurnSeconds);
}

}  // namespace

void HighwayController::SetNearClipPlane(float distance) const {
  _setup.cameraController->cameraRef->nearClipPlane = distance;
}

// The recovery from the road's border calls this too, so it has to work on a car that is already
// in highway mode.
void HighwayController::SwitchCarToHighway() const {
  CarController& car = *CarController::instance;
  if (car.animator) car.animator->SetController(_setup.highwayCarAnimatorController);
  car.SetCurrentDriveMode(CarController::DriveMode::Highway);
  car.OnHighwayEntered();
}

void HighwayController::OnHighwayReached() {
  // The road is laid before the ramp begins, so that it is in place when the car is set on the
  // start point.
  LayForEntry();
  StartRoutine(EnterHighway());
}

Routine HighwayController::EnterHighway() {
  const Ref<CarController> car = CarController::instance;
  const Ref<Transform> body = _setup.playerCarTransform;
  const Ref<CameraController> camera = _setup.cameraController;
  const float rampSeconds = _setup.carEnterHighwayAnimation->length;

  SetNearClipPlane(kNearPlaneOnRamp);
  LogPlace("LeaveCity");
  TouchController::SetMute(true);
  TouchController::instance->SetVerticalDelta(0.f);
  // The camera's rotation stays frozen through the pull-up and is released only after the camera
  // has changed to following the model.
  camera->FreezeRotation(true);
  const Vec3 parkingPoint = Tile(kEntryTile).transform.Position();
  const Tween parking = PullUp(*body, parkingPoint);
  co_await Seconds(kTurnSeconds);

  FaceTheRamp(*body);
  // After 0.25 of its 0.5 seconds the linear move is half done: from 6 away, 3 are left. It is
  // killed before the car is set on the point, or it would go on moving the car.
  parking.Kill();
  body->SetPosition(SetY(parkingPoint, body->Position().y));
  camera->SetCameraMode(CameraMode::FollowModel);
  car->RunEnterHighwayAnimation();
  camera->FreezeRotation(false);
  camera->CityToHighwayTransition(rampSeconds);
  SpawnController::instance->InitializeCityCoinsAndChests();
  // The bend is centred on the model while the ramp animation plays, and on the body again once
  // that has been set on the road.
  WorldBendController::Instance()->SetPivotPoint(car->CarModel()->transform);
  co_await Seconds(rampSeconds);

  WorldBendController::Instance()->SetPivotPoint(body);
  // The body is moved before the drive mode changes and MoveHighway sets it going, so highway
  // driving begins from the start point.
  body->SetPosition(SetY(highwayPlayerStartPositionTransform->Position(), kPlayerStartHeight)).SetRotation(kNoRotation);
  SwitchCarToHighway();
  // The second argument leaves the existing cars as they are; only the generators start.
  HighwayTraficControler::instance->SetTraficEnableState(true, false);
  TouchController::SetMute(false);
  camera->SetCameraMode(CameraMode::Highway);
  SetNearClipPlane(kNearPlane);
  car->MoveHighway();
  Game::AudioHandler::PlayHighwayMusic();
  Game::AudioHandler::PlayHighwayAmbient();
  LogPlace("EnterHighway");
}

void HighwayController::OnCriminalsReachedHighway() { StartRoutine(EnterCriminals()); }

Routine HighwayController::EnterCriminals() {
  const Ref<CriminalsAutopilot> criminals = CriminalsAutopilot::instance;
  // Unlike the player's, this tween is not cut short: the two waits of 0.25 seconds add up to its
  // full 0.5.
  PullUp(criminals->transform, Tile(kEntryTile).transform.Position() + kRight * kCriminalsRunUp);
  co_await Seconds(kTurnSeconds);

  FaceTheRamp(criminals->transform);
  co_await Seconds(kTurnSeconds);

  criminals->RunEnterHighwayAnimation();
  // The wait uses the length of the same clip as the player's entry, so the criminals' animation
  // has to last as long.
  co_await Seconds(_setup.carEnterHighwayAnimation->length);

  criminals->transform.SetPosition(SetY(highwayPlayerStartPositionTransform->Position(), kCriminalsStartHeight))
      .SetRotation(kNoRotation);
  // The animator goes first, since it puts back the pose that it found.
  if (criminals->animator) criminals->animator->SetController(_setup.highwayCarAnimatorController);
  criminals->currentCarModelTransform->SetLocalPosition(kZero).SetLocalRotation(kNoRotation);
  criminals->state = CriminalsAutopilot::State::MovingHighway;
  criminals->InitializeHighwayDriveMode();
}

void HighwayController::OnPlayerReachedLeavingPosition() {
  StartRoutine(ReturnToCity());
  // Both triggers go off, so that touching either of them again does not start a second return.
  _setup.highwayExitTrigger0->SetActive(false);
  _setup.highwayExitTrigger1->SetActive(false);
}

Routine HighwayController::ReturnToCity() {
  const Ref<CarController> car = CarController::instance;
  const Ref<CameraController> camera = _setup.cameraController;
  const Ref<Road> tile = Tile(kReturnTile);

  SetNearClipPlane(kNearPlaneOnRamp);
  LogPlace("LeaveHighway");
  TouchController::SetMute(true);
  SpawnController::instance->InitializeCityCoinsAndChests();
  if (car->animator) car->animator->SetController(_setup.cityCarAnimatorController);
  // The car cannot be harmed while the player has no control over it; this is lifted just before
  // the controls return.
  car->SetIsInvulnerable(true);
  camera->SetCameraMode(CameraMode::FollowModel);
  camera->HighwayToCityTransition(kLeavingSeconds);
  // The car's turn, the camera's transition and the wait share one length of 2 seconds. If one of
  // them differed, the poses set below would cut into a movement or come late.
  car->ExitHighway(tile->transform.Position(), kLeavingSeconds);
  co_await Seconds(kLeavingSeconds);

  // The turn ends past the middle of the tile; a car that has got there is not made to jump back.
  if (NavigationController::GetCoordinatesForPosition(car->transform.Position()) != kReturnTile) {
    car->transform.SetPosition(tile->transform.Position());
  }
  car->transform.SetEulerAngles(CarController::GetRotationForDirection(Direction::E));
  // Whatever pose the way out gave the model is cleared, so that it sits upright on the body
  // again.
  car->CarModel()->transform.SetLocalPosition(kUp * CarController::ModelHeight).SetLocalRotation(kNoRotation);
  car->currentRoad = tile;
  // Both directions are set alike, so the car enters the city driving straight on, with no turn
  // left over.
  car->movingDirection = car->nextDirection = Direction::E;
  car->SetCurrentDriveMode(CarController::DriveMode::City);
  car->state = CarController::State::MovingCity;
  car->SetIsInvulnerable(false);
  camera->SetCameraMode(CameraMode::City);
  SetNearClipPlane(kNearPlane);
  TouchController::SetMute(false);
  // Here the cars on the road are switched off at once, as the player has left them behind.
  HighwayTraficControler::instance->SetTraficEnableState(false, true);
  MissionsController::instance->OnHighwayLeaved();
  // The segments go back to rest only now that the car stands in the city and no longer needs the
  // road.
  LayIdle();
  LogPlace("EnterCity");
  StopLooping();
}
