/*
 * Frames the passenger's scenes. StartCutscene announces the scene, hides the display, stops the
 * street life and hands over to the passenger, whose routines call back through the static
 * instance: OnCharacterSat after a get-in, OnCharacterGetOut after a get-out. Both go through
 * ReturnToDriving. SetTaxiCharacter must have been called before a scene starts, since the
 * passenger is used without a test.
 */
#include "game/missions/taxi/taxi_cutscene_controller.h"

#include "engine/tween/tween.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/shell/hud/ui_manager.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "game/world/people/characters_controller.h"

namespace {

constexpr float kSecondsBeforeGetIn = 0.1f;
constexpr float kFadeSeconds = 1.f;
constexpr float kDevTurnSeconds = 0.5f;
/// From a seat zone back onto the highway's lanes.
constexpr Vec3 kBackOntoLane{-2.7f, 0.f, 0.f};

void FinishScene() { TaxiCutsceneController::OnFinishPlayCutScene(); }

}  // namespace

bool TaxiCutsceneController::IsOnHighway() const {
  return _carController->CurrentDriveMode() == CarController::DriveMode::Highway;
}

void TaxiCutsceneController::StartCutscene(bool takeAPassanger) {
  OnStartPlayCutScene();
  UIManager::instance->HideSpeedometer();
  UIManager::instance->HideCoinsPanel();
  CharactersController::instance->DisableCharacters();
  if (IsOnHighway()) HighwayTraficControler::instance->SetTraficEnableState(false, true);
  if (!takeAPassanger) return GetOutOfCarScene();
  Tweens::DelayedCall(kSecondsBeforeGetIn, {this, [this] { _taxiCharacter->EnterCar(&FinishScene); }});
}

void TaxiCutsceneController::GetOutOfCarScene() {
  _taxiCharacter->gameObject.SetActive(true);
  _taxiCharacter->ExitCar(&FinishScene);
}

void TaxiCutsceneController::ReturnToDriving() {
  if (IsOnHighway()) {
    HighwayTraficControler::instance->SetTraficEnableState(true, false);
    // A relative shift, so this must run once per scene: a second call would move the car another
    // 2.7 units.
    _carController->transform.Translate(kBackOntoLane);
  }
  UIManager::instance->ShowSpeedometer();
  UIManager::instance->ShowCoinsPanel();
}

void TaxiCutsceneController::OnCharacterSat() {
  CameraController::instance->SetCameraMode(IsOnHighway() ? CameraMode::Highway : CameraMode::City);
  ReturnToDriving();
  TouchController::SetActive(true);
}

void TaxiCutsceneController::OnCharacterGetOut() {
  // On a get-out, ReturnToDriving waits for the fade, which covers the car's sideways jump on the
  // highway.
  const auto behindTheFade = [this] {
    ReturnToDriving();
    _carController->animator->SetEnabled(true);
    CharactersController::instance->EnableCharacters();
  };
  const auto celebrate = [] { UIManager::instance->ShowMissionCompletePanel(MissionType::Taxi); };
  UIManager::instance->FadeTransition(kFadeSeconds, {}, {this, behindTheFade}, celebrate);
}

void TaxiCutsceneController::DevStartCutscene(bool takeAPassanger, TaxiCharacter::CharacterType type) {
  CharactersController::instance->DisableCharacters();
  if (!takeAPassanger) return GetOutOfCarScene();

  Vec3 angles{0.f, 90.f, 0.f};
  if (!IsOnHighway()) {
    const Direction heading = _carController->movingDirection;
    angles = CharactersController::instance->GetRotationForDirection(RightOf(heading));
    // Heading north uses the rotation for east as it is; heading east takes the one for south and
    // turns it by a further 180 degrees.
    if (!IsNorthOrSouth(heading)) angles.y -= 180.f;
  }
  Tweens::Rotate(_taxiCharacter->transform, angles, kDevTurnSeconds);
  // The delay of 0.1 seconds is shorter than the half-second turn, so the passenger sets off while
  // still turning.
  Tweens::DelayedCall(kSecondsBeforeGetIn, {this, [this, type] { DevGetInCarScene(type); }});
}
