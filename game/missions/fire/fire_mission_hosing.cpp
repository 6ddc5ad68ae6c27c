/*
 * Runs the hosing stage from the first spray to either ending. While a finger is down, the touch
 * handlers move the hose and spend water; an empty tank leads to `OnWaterEnd`, and the last fire
 * leads through `OnAllFiresExtinguished` to a delayed `StartFinalCutscene`. Both endings go
 * through `StopHosing` and then `HideHose`, whose callback completes or fails the mission once the
 * hose has left the picture. `_missionFinished` lets only the first ending through.
 */
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "framework/services/localization/localization_manager.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/pools/pool.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/fire/fire_hose.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/hud/floating_text.h"
#include "game/shell/hud/ui_manager.h"

namespace {

/// Where the hose first appears, above the middle of the picture.
constexpr float kHoseStartHeight = 2.f;
constexpr float kLowWater = 0.2f;
constexpr float kPraiseSpeed = 100.f;
constexpr float kPraiseSeconds = 1.f;
constexpr float kSecondsBeforeSuccess = 1.f;
constexpr float kWithdrawalSeconds = 1.f;
/// About as long as the camera takes to glide back behind the car.
constexpr float kReturnTurnSeconds = 0.35f;

}  // namespace

// The position comes first because `LookAt` aims from where the hose stands. Keeping only the yaw
// then holds the hose level, whatever the height of the house's origin.
void FireMissionController::ShowHose() {
  Transform& hose = _setup.fireHose->transform;
  hose.SetPosition(_currentHouseWithFire->cameraPosition->Position() +
                   _setup.cameraController->transform.Forward() * _setup.fireHoseOffset + kUp * kHoseStartHeight);
  hose.LookAt(_currentHouseWithFire->transform.Position());
  hose.SetEulerAngles(kUp * hose.EulerAngles().y);
  _setup.fireHose->SetIsEnabled(true);
}

void FireMissionController::EnableTouchGestures() {
  Gestures::OnTouchStart.Add({this, &FireMissionController::OnTouchStart});
  Gestures::OnTouchDown.Add({this, &FireMissionController::OnTouchDown});
  Gestures::OnTouchUp.Add({this, &FireMissionController::OnTouchUp});
}

// The pairs must match those of `EnableTouchGestures`. Clearing `_isTouch` means that a finger
// still down counts for nothing until a new touch starts.
void FireMissionController::DisableTouchGestures() {
  Gestures::OnTouchStart.Remove({this, &FireMissionController::OnTouchStart});
  Gestures::OnTouchDown.Remove({this, &FireMissionController::OnTouchDown});
  Gestures::OnTouchUp.Remove({this, &FireMissionController::OnTouchUp});
  _isTouch = false;
}

// Expects one call a frame while the finger is down, as each call spends one frame's worth of
// water. At 0.05 a second, for example, a full tank lasts 20 seconds of touch, and the warning
// comes after 16.
void FireMissionController::OnTouchDown(const Gesture& touch) {
  if (!_isTouch) return;
  FireHose& hose = *_setup.fireHose;
  hose.transform.SetPosition(touch.WorldPoint(_setup.fireHoseOffset) + _setup.hosePositionOffset);
  hose.SetIsActive(true);
  _waterLeft -= Time::Delta() * _waterSpentForSecond;
  // Once the last fire is out, the child may go on spraying until the cut-scene, but an empty tank
  // can no longer fail the mission.
  if (_areAllFireExtinguished) return;

  UIManager::instance->UpdateWaterGatheringPanel(_waterLeft);
  // The exchange is reached only below the low mark, so the flag is not used up early and the
  // warning shows once.
  if (_waterLeft < kLowWater && !std::exchange(_showedWarning, true)) UIManager::instance->ShowLowWaterLevelWarning();
  if (_waterLeft >= 0.f) return;
  hose.SetIsActive(false);
  hose.RunOutOfWaterAnimation();
  Game::AudioHandler::StopFireSound();
  OnWaterEnd();
}

void FireMissionController::OnTouchUp(const Gesture&) {
  _isTouch = false;
  _setup.fireHose->SetIsActive(false);
  OnClickUp();
}

void FireMissionController::OnFireExtinguished(Vec3 windowPosition) {
  // `at` throws on an index outside the list, so the phrases must not be empty.
  Praise(_setup.phrases.at(Random::Range(0, static_cast<int>(_setup.phrases.size()))), windowPosition);
}

void FireMissionController::Praise(std::string_view word, Vec3 position) {
  GameObject& stars = *_setup.starsParticleObject;
  // The stars burst on being switched on, so they are switched off first in case the last praise
  // left them on.
  stars.SetActive(false);
  stars.transform.SetPosition(position);
  stars.SetActive(true);
  _setup.floatingText->SetPosition(_camera->WorldToScreenPoint(position));
  _setup.floatingText->Show(Lumo::LocalizationManager::GetString(word, word), kPraiseSpeed, kPraiseSeconds);
}

// The flag must be set at once, not with the delayed cut-scene, because water is still being spent
// during that second.
void FireMissionController::OnAllFiresExtinguished() {
  _areAllFireExtinguished = true;
  Game::AudioHandler::StopFireSound();
  _currentHouseWithFire->OnFireProgressChanged.Remove({this, &FireMissionController::SetFireSoundToProgress});
  Invoke({this, &FireMissionController::StartFinalCutscene}, kSecondsBeforeSuccess);
}

void FireMissionController::StartFinalCutscene() {
  if (_missionFinished) return;
  StopHosing();
  OnMissionSuccessful();
  StartRoutine(HideHose({this, &FireMissionController::CompleteMission}));
}

void FireMissionController::OnWaterEnd() {
  if (_missionFinished) return;
  OnMissionFailed();
  StopHosing();
  StartRoutine(HideHose({this, &FireMissionController::FailMission}));
}

// Shared by both endings. Setting `_missionFinished` here turns away a cut-scene that is still
// waiting, or a later `OnWaterEnd`.
void FireMissionController::StopHosing() {
  DisableTouchGestures();
  _missionFinished = true;
  Game::AudioHandler::StopHoseSound();
  UIManager::instance->HideWaterGatheringPanel();
  _setup.fireHose->StopParticles();
  // A finger that is still down will lift unheard, and the windows' gauges would stay for good.
  OnClickUp();
}

// Slides the hose to the bottom edge of the picture and calls back only when it has arrived.
// Changing just the screen's y keeps the hose's depth, so it moves straight down as seen by the
// camera.
Routine FireMissionController::HideHose(Action<> onHoseHidden) {
  const Ref<Transform> hose = _setup.fireHose->transform;
  const Vec3 bottom =
      _camera->ScreenToWorldPoint(Game::CoreExtensions::SetY(_camera->WorldToScreenPoint(hose->Position()), 0.f));
  co_await Tweens::Move(*hose, bottom, kWithdrawalSeconds).SetEase(Ease::Linear);
  onHoseHidden();
}

void FireMissionController::CompleteMission() {
  LeaveSite();
  _missionsController->OnFireMissionFinished(true);
}

// Unlike success, failure can leave windows burning and characters out, so both are cleared before
// the flow is told.
void FireMissionController::FailMission() {
  LeaveSite();
  _fireMissionCharacterPool->ReturnToPoolEverything();
  _currentHouseWithFire->ResetHouse();
  _setup.pomboSkeletonAnimation->SetActive(false);
  _missionsController->OnFireMissionFinished(false);
  UIManager::instance->ShowSpeedometer();
  UIManager::instance->ShowCoinsPanel();
}

void FireMissionController::LeaveSite() {
  _setup.fireHose->SetIsEnabled(false);
  ToggleTopLights(false);
  _setup.cameraController->SetCameraMode(CameraMode::City);
  // The camera glides from the house back behind the car. Its turn must not go in one frame, nor lag behind the glide,
  // which would look away over the roofs.
  _setup.cameraController->SmoothRotateToWanted(kReturnTurnSeconds);
  // This takes back a rise made earlier, so it must run once for each rise. A second run would
  // leave the plane 5 nearer than usual.
  _setup.cameraController->cameraRef->nearClipPlane -= kNearPlaneRise;
}
