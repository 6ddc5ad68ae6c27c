/*
 * Plays the passenger's way into the car and out of it as coroutines that mix fixed waits with
 * tweens. EnterCar runs GetIn and DevEnterCar runs DevGetIn; both end in TakeSeat, which reports
 * to the TaxiCutsceneController and deactivates the passenger. ExitCar runs GetOut, whose hop out
 * starts WalkAway, and that reports in its turn before the passenger goes back to its pool. Steps
 * wait fixed times rather than for their tweens, so a duration changed in one place may need
 * changing in the other. GetInsideCar and GetOutOfCar use tweens alone.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/roads/road_trigger.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/taxi/taxi_cutscene_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/people/characters_controller.h"

using Game::AudioHandler;
using Game::CoreExtensions::SetY;

namespace {

constexpr float kSceneNearPlane = 5.f;
constexpr float kDrivingNearPlane = 15.f;
constexpr float kWalkToDoorSeconds = 1.5f;
/// Into the car, or out of it.
constexpr float kHopSeconds = 0.3f;
constexpr float kSeatHeight = 0.6f;
constexpr float kGoodbyeSeconds = 3.f;
/// At one unit a second.
constexpr float kWalkAwayDistance = 20.f;
/// Where a passenger is kept out of sight.
constexpr Vec3 kOffStage = kZero;

std::string_view NameOf(TaxiCharacter::CharacterType type) {
  // The order must match CharacterType, whose value is the index.
  constexpr std::array kNames{"Normal", "Hurrying", "Traveler"};
  return kNames.at(static_cast<std::size_t>(type));
}

void SetCamera(CameraMode mode, float nearClipPlane) {
  CameraController::instance->SetCameraMode(mode);
  CameraController::instance->cameraRef->nearClipPlane = nearClipPlane;
}

/// On the highway the camera comes closer. Answers with the mode that it had.
CameraMode FrameScene() {
  // Read before SetCamera overwrites it; the caller needs it to put the camera back.
  const CameraMode mode = CameraController::instance->GetCameraMode();
  if (mode == CameraMode::Highway) SetCamera(CameraMode::FollowModel, kSceneNearPlane);
  return mode;
}

bool IsOnHighway(const CarController& car) { return car.CurrentDriveMode() == CarController::DriveMode::Highway; }

}  // namespace

void TaxiCharacter::EnterCar(const Action<>& /*onComplete*/) {
  Log::Info("Enter car character type = {}", NameOf(type));
  // Ends the CallTheTaxi loop at its next test, so that no wave replaces the scene's animations.
  currentState = State::EnterCar;
  StartRoutine(GetIn());
  AudioHandler::PlayOpenDoorSound();
}

void TaxiCharacter::WalkToDoor(float height) {
  const Transform& car = _taxiCar->transform;
  LookAtObject(car.Position());
  Play(Anim::walkWithSuitCase, Playback::Once);
  // The offset follows the car's right side: a car at (10, 0, 20) facing north gives a door at x =
  // 11.35, z = 20. The tween runs on by itself, and the caller does its own waiting.
  const Vec3 door = SetY(car.Position(), height) + car.Right() * _setup.getInCarPositionOffset.x;
  Tweens::Move(transform, door, kWalkToDoorSeconds).SetEase(Ease::Linear);
}

Routine TaxiCharacter::GetIn() {
  const Ref<Transform> car = _taxiCar->transform;
  const CameraMode cameraMode = FrameScene();
  WalkToDoor(transform.Position().y);
  co_await NextFrame();

  Play(Anim::TaxiOpenTheDoor, Playback::Loop);
  co_await Seconds(1.4f);

  // Back to the rear door.
  Tweens::Move(transform, transform.Position() - car->Forward(), 1.3f);
  co_await Seconds(1.3f);

  // Up onto the sill.
  const float ground = transform.Position().y;
  // Rises to 0.4 above the ground, then settles at 0.3. Both heights are measured from the value
  // read beforehand, and the two halves fill the one-second wait below.
  Tweens::NewSequence()
      .Append(Tweens::MoveY(transform, ground + 0.4f, 0.5f))
      .Append(Tweens::MoveY(transform, ground + 0.3f, 0.5f))
      .SetTarget(transform);
  AudioHandler::PlayOpenDoorSound();
  co_await Seconds(1.f);

  Play(Anim::GetInTheCarWithCatFamily_CatDaughter_bag, Playback::Once);
  // The seat is 0.4 behind the car's centre, at a fixed height of 0.6 whatever the car's own.
  Tweens::Move(transform, SetY(car->Position(), kSeatHeight) - car->Forward() * 0.4f, kHopSeconds);
  co_await Seconds(kHopSeconds);

  co_await TakeSeat(cameraMode);
  // TakeSeat restores the camera's mode but not its near plane. DevGetIn never changes the plane,
  // so it has no such step.
  CameraController::instance->cameraRef->nearClipPlane = kDrivingNearPlane;
}

// It ends by deactivating the passenger, so its caller must not wait again.
Routine TaxiCharacter::TakeSeat(CameraMode cameraMode) {
  // Hidden by moving it away, because the object must stay active while this routine still has a
  // wait ahead.
  transform.SetPosition(kOffStage);
  _taxiCar->ShakeACar();
  co_await Seconds(0.3f);

  AudioHandler::PlayCloseDoorSound();
  TaxiCutsceneController::instance->OnCharacterSat();
  _taxiCar->animator->SetEnabled(true);
  AudioHandler::PlayTaxiDestinationPhrase(MissionsController::instance->currentDestinationDistrict, isMaleCharacter);
  gameObject.SetActive(false);
  CharactersController::instance->EnableCharacters();
  // Comes after OnCharacterSat, which sets a mode of its own, so that the mode from before the
  // scene has the last word.
  CameraController::instance->SetCameraMode(cameraMode);
}

void TaxiCharacter::DevEnterCar(CharacterType /*kind*/) {
  currentState = State::EnterCar;
  StartRoutine(DevGetIn());
  AudioHandler::PlayOpenDoorSound();
}

Routine TaxiCharacter::DevGetIn() {
  // Taken before the switch to FollowModel, for TakeSeat to restore.
  const CameraMode cameraMode = CameraController::instance->GetCameraMode();
  CameraController::instance->SetCameraMode(CameraMode::FollowModel);
  WalkToDoor(transform.Position().y + 0.5f);
  co_await NextFrame();

  Play(Anim::TaxiOpenTheDoor, Playback::Loop);
  // Waits for one pass of the looping clip. Play must come first, as it puts that clip on track 0.
  co_await Seconds(_setup.skeletonAnimation->state.GetCurrent(0)->animation->duration);
  Play(Anim::TaxiOpenTheDoorFalling, Playback::Once);
  co_await Seconds(1.f);
  AudioHandler::PlayOpenDoorSound();
  co_await Seconds(1.f + kHopSeconds);
  co_await TakeSeat(cameraMode);
}

void TaxiCharacter::ExitCar(const Action<>& /*onComplete*/) {
  Log::Info("Exit character type = {}", NameOf(type));
  StartRoutine(GetOut());
}

Routine TaxiCharacter::GetOut() {
  const Ref<CarController> car = CarController::instance;
  const CameraMode cameraMode = FrameScene();
  // Worked out at each call from where the car is then. A car at the origin facing north gives
  // (1.5, 0.35, 1).
  const auto stepOutPoint = [car] {
    return SetY(car->transform.Position() + car->transform.Forward() + car->transform.Right() * 1.5f, kStandingHeight);
  };

  if (type == CharacterType::Hurrying) {
    // The door sticks, and then bursts open.
    AudioHandler::PlayFailedOpenDoorSound();
    car->ShakeACar();
    co_await Seconds(0.8f);
    AppearInCar(*car);
    // The puff is optional: without its pool the scene goes on.
    if (const Ref<Pool> puffs = PoolManager::GetPoolByName(PoolNames::kDestroyParticle)) {
      puffs->GetPooledObject(stepOutPoint(), true);
    }
    co_await Seconds(0.5f);
  } else {
    AudioHandler::PlayOpenDoorSound();
    co_await Seconds(type == CharacterType::Traveler ? 0.6f : 0.4f);
    car->ShakeACar();
    AppearInCar(*car);
  }
  // The end of the hop starts WalkAway, while this routine goes on with the sounds and the coins.
  Tweens::Move(transform, stepOutPoint(), kHopSeconds).OnComplete({this, [this, car] { WalkAway(car); }});
  co_await Seconds(kHopSeconds);

  AudioHandler::PlayCloseDoorSound();
  // Track 1 leaves track 0 to the walk that WalkAway loops.
  Play(Anim::talk_3, Playback::Once, 1);
  AudioHandler::PlayTaxiCustomerFinalPhrase(isMaleCharacter);
  CoinsManager::instance->GenerateCoinsInFrontOfCar();
  // FrameScene changed the camera only if the mode was Highway, so otherwise there is nothing to
  // put back.
  if (cameraMode != CameraMode::Highway) co_return;
  co_await Seconds(kGoodbyeSeconds);
  SetCamera(CameraMode::Highway, kDrivingNearPlane);
}

void TaxiCharacter::AppearInCar(const CarController& car) {
  transform.SetPosition(SetY(car.transform.Position(), kStandingHeight));
  transform.LookAt(CameraController::instance->cameraRef->transform.Position());
  _setup.skeletonAnimation->skeleton.scaleX = -1.f;
}

void TaxiCharacter::WalkAway(Ref<CarController> car) {
  // Called after 3 seconds, while the walk of 20 units takes 20, so the report comes some 17
  // seconds before ReturnToPool. Removing the handler stops the car's later turns from moving a
  // passenger who has left.
  const auto report = [this, car] {
    car->OnTurnStart.Remove({this, &TaxiCharacter::UpdateCatchTaxiPosition});
    TaxiCutsceneController::instance->OnCharacterGetOut();
  };
  Tweens::DelayedCall(kGoodbyeSeconds, {this, report}, false);
  Play(type == CharacterType::Hurrying ? Anim::walkWithCatFamily_CatDaughter_bag : Anim::walkWithSuitCase,
       Playback::Loop);
  Tweens::Move(transform, transform.Position() - car->transform.Forward() * kWalkAwayDistance, kWalkAwayDistance)
      .SetEase(Ease::Linear)
      .OnComplete({this, &TaxiCharacter::ReturnToPool});
}

void TaxiCharacter::GetInsideCar() {
  // Runs when the move ends, after getInCarTime; touch input is switched on only then. On the
  // highway, sitting down also counts as reaching the destination.
  const auto sitDown = [this] {
    transform.SetPosition(kOffStage);
    TouchController::SetActive(true);
    CameraController::instance->LookAtCar(false);
    _taxiCar->animator->SetEnabled(true);
    if (IsOnHighway(*_taxiCar)) MissionsController::instance->OnDestinationReached();
    AudioHandler::PlayCloseDoorSound();
  };
  AudioHandler::PlayOpenDoorSound();
  Tweens::Move(transform, _taxiCar->transform.Position() + _setup.getInCarPositionOffset, _setup.getInCarTime)
      .OnComplete({this, sitDown});
  gameObject.SetActive(true);
}

void TaxiCharacter::GetOutOfCar() {
  CarController& car = *_taxiCar;
  AudioHandler::PlayOpenDoorSound();
  gameObject.SetActive(true);
  transform.SetPosition(car.transform.Position());
  // On the highway the passenger steps 3 units aside and the destination is reported as reached.
  // In the city it goes to the place that the navigation gives for the car's current road, and
  // only the door sounds.
  if (IsOnHighway(car)) {
    Tweens::Move(transform, car.transform.Position() + kRight * 3.f, _setup.getInCarTime).OnComplete([] {
      CameraController::instance->LookAtCar(false);
      MissionsController::instance->OnDestinationReached();
      AudioHandler::PlayCloseDoorSound();
    });
  } else {
    const Vec3 kerb = NavigationController::GetCharacterPosition(car.currentRoad->coordinates)->transform.Position();
    Tweens::Move(transform, kerb, _setup.getInCarTime).OnComplete(&AudioHandler::PlayCloseDoorSound);
  }
  car.animator->SetEnabled(true);
}
