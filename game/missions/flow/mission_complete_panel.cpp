/*
 * Shows the result of a mission with time stopped and announces the reward when the result goes
 * away. ShowPanel notes the reward and starts a growing tween; its completion runs Celebrate,
 * which shrinks the panel to its normal size and lets Update turn the shine. Both ways of closing
 * hand Hide to a transition, and Hide kills the tweens before it raises PanelHidden with the noted
 * reward.
 */
#include "game/missions/flow/mission_complete_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/utility/extensions.h"
#include "game/shell/scenes/scene_loader.h"
#include "platform/device.h"

namespace {

constexpr float kOvershootScale = 1.3f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kClosingFadeSeconds = 0.5f;
// A step for each Update, not multiplied by time, so the zero time scale does not shrink it. At 60
// updates a second it makes 18 degrees a second.
constexpr float kShineDegreesPerFrame = -0.3f;

void ShowOrHide(Image& image, const Sprite& picture) {
  if (picture) image.SetSprite(picture);
  image.gameObject.SetActive(static_cast<bool>(picture));
}

}  // namespace

Sprite MissionsImagesSet::GetMissionImage(MissionType type) const {
  switch (type) {
    case MissionType::Taxi: return taxiMission;
    case MissionType::Police: return policeMission;
    case MissionType::FireFight: return firerescueMission;
    case MissionType::Tutorial: return tutorialMission;
    default: return {};
  }
}

void MissionCompletePanel::OnEnable() {
  _setup.closeButton->OnClick.Add({this, &MissionCompletePanel::ShowInterstitial});
}

void MissionCompletePanel::Update() {
  if (_canShiningRotate) _setup.mainShining->Rotate({0.f, 0.f, kShineDegreesPerFrame});
}

void MissionCompletePanel::OnDisable() {
  _setup.closeButton->OnClick.Remove({this, &MissionCompletePanel::ShowInterstitial});
}

void MissionCompletePanel::OnDestroy() { Lumo::ServiceFade::RemoveReceiver(*this); }

void MissionCompletePanel::Open() {
  Time::SetScale(0.f);
  gameObject.SetActive(true);
}

void MissionCompletePanel::ShowTutorialPanel() {
  Open();
  _setup.tutorialCompletePanel->SetActive(true);
}

void MissionCompletePanel::ShowPanel(MissionType completedMission) {
  Open();
  // Forgets the reward of an earlier showing, or Hide would announce it again after a mission that
  // earns none: a taxi ride gives 100 with a network and 0 without.
  _missionRewardedCount = 0;
  _setup.panel->SetLocalScale(0.f);
  ScalePanel(kOvershootScale, kGrowSeconds).OnComplete({this, &MissionCompletePanel::Celebrate});
  ShowOrHide(*_setup.missionCompleteImage, _setup.missionsImages.GetMissionImage(completedMission));
  ShowOrHide(*_setup.missionText, _setup.missionsText.GetMissionImage(completedMission));
  OnPanelShown();
  _setup.closeButton->gameObject.SetActive(true);

  const bool isRewarded = completedMission != MissionType::Tutorial && Platform::Device().IsOnline();
  if (isRewarded) {
    _missionRewardedCount = kReward;
    _setup.missionRewardedText->SetText(std::to_string(kReward));
  }
  _setup.missionRewardedText->gameObject.SetActive(isRewarded);
  _setup.closeButton->transform.SetLocalScale(1.f);
}

Tween MissionCompletePanel::ScalePanel(float scale, float seconds) {
  // Unscaled, because Open has set the time scale to zero: a scaled tween would stay at size 0 and
  // not reach Celebrate. The list lets Hide stop a tween that is still running.
  return _panelTweens.emplace_back(Tweens::Scale(*_setup.panel, scale, seconds).SetEase(Ease::Linear).SetUnscaled());
}

void MissionCompletePanel::Celebrate() {
  Lumo::AudioController::PlaySound("tadam4", Lumo::StreamGroup::FX, 1.f, false);
  ScalePanel(1.f, kSettleSeconds);
  _canShiningRotate = true;
}

void MissionCompletePanel::ShowInterstitial() {
  // Two fingers may click before the fade has covered the button.
  if (Lumo::SceneLoader::IsLoadingLevel()) return;
  // The check above matters for the payment: Hide does not clear the reward, so a second
  // transition would announce the same 100 twice.
  Lumo::SceneLoader::SimulateTransition({this, &MissionCompletePanel::Hide}, true, kClosingFadeSeconds);
}

void MissionCompletePanel::HideWithTransition() {
  Lumo::SceneLoader::SimulateTransition({this, &MissionCompletePanel::Hide}, true);
}

void MissionCompletePanel::Hide() {
  KillPanelTweens();
  gameObject.SetActive(false);
  _canShiningRotate = false;
  PanelHidden(_missionRewardedCount);
}

void MissionCompletePanel::KillPanelTweens() {
  while (!_panelTweens.empty()) Extensions::KillIfPlaying(Extensions::EList::GetLastAndRemove(_panelTweens));
}

void MissionCompletePanel::OnScreenBecameFullyVisible() {
  // Leaves the receivers first, so that a later fade does not start the closing again.
  Lumo::ServiceFade::RemoveReceiver(*this);
  HideWithTransition();
}
