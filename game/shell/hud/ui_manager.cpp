/*
 * Sets up the display over the driving, and runs its pause menu, its fades and the windows at the
 * end of a mission. `Awake` publishes `instance` and hides the panels that start closed; `Start`
 * then finds the pools, sets the needle going and subscribes to the other panels. A completed
 * mission passes from its panel to `OnCompleteMissionPanelClosed`, which counts it and pays the
 * reward, while a failed one is finished behind a fade when its window is confirmed. The buttons
 * that fade or leave the scene do nothing while a level is loading.
 */
#include "game/shell/hud/ui_manager.h"

#include <limits>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "framework/core/events/application_event_agent.h"
#include "framework/core/events/pause_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/audio/audio_controller_base.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/missions/flow/mission_complete_panel.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/police/skip_cutscene_button.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/coins/coins_panel.h"
#include "game/shell/hud/buffered_data.h"
#include "game/shell/progress/constants.h"
#include "game/shell/scenes/game_events.h"
#include "game/shell/scenes/scene_loader.h"
#include "platform/preferences.h"

namespace {

namespace Preferences = Platform::Preferences;
using BufferedData::SuccessfulMissionsCount;

constexpr float kRewardCountingSeconds = 1.f;

void ResetSuccessCountAtQuit() {
  // A missing counter is left missing. If it were created here at 0, the next success would store
  // 1, where a first success should store 0.
  if (Preferences::HasKey(SuccessfulMissionsCount)) Preferences::SetInt(SuccessfulMissionsCount, 0);
  Lumo::ApplicationEventAgent::OnQuit.Remove(&ResetSuccessCountAtQuit);
}

void LogSuccessCount() {
  Log::Info("OnCompleteMissionPanelClosed{} = {}", SuccessfulMissionsCount,
            Preferences::GetCount(SuccessfulMissionsCount));
}

std::string_view SuccessMessage(MissionType mission) {
  switch (mission) {
    case MissionType::Taxi: return "TaxiMissionComplete";
    case MissionType::Police: return "PoliceMissionComplete";
    case MissionType::FireFight: return "FirerescueMissionComplete";
    case MissionType::Tutorial: return "TutorialComplete";
    // `ShowMissionCompletePanel` still logs and opens the panel for any other type, with an empty
    // message.
    default: return {};
  }
}

}  // namespace

// The list is copied from `_setup`, not from the parameter, which has been moved from by then.
// This needs `_setup` to be declared before the list. Sorting the copy leaves the order in
// `_setup` alone.
UIManager::UIManager(Setup setup) : _setup(std::move(setup)), _missionsPanelsList(_setup.missionsPanelsList) {}

void UIManager::Awake() {
  Lumo::ApplicationEventAgent::OnQuit.Add(&ResetSuccessCountAtQuit);
  Preferences::SetFloat(Constants::TempMusicVolume, 1.f);
  instance = this;
  _speedometerArrow = _setup.speedometerArrow ? _setup.speedometerArrow : _setup.arrow1Object->rectTransform;

  _setup.missionsIndicatorsPanel->SetActive(true);
  _setup.pausePanel->SetActive(false);
  HideWaterGatheringPanel();
  HideMoneyBagsGatheringPanel();
  // The fader and the button share one handler, so a press on either finishes the mission.
  for (const Ref<Button> button : {_setup.failedMissionPanelFader, _setup.confirmMissionFailedButton}) {
    button->OnClick.Add({this, &UIManager::DisabaleFailedMissionWindow});
  }
  _setup.missionFailedPanel->SetActive(false);
}

void UIManager::Start() {
  LogSuccessCount();
  _waterDropUIPool = PoolManager::GetPoolByName(PoolNames::kWaterDropUI);
  _moneyBagUIPool = PoolManager::GetPoolByName(PoolNames::kMoneyBagUI);
  // The routine sets this flag itself, so a needle that is already being turned does not get a
  // second routine.
  if (!_isSpeedometerActive) StartRoutine(TurnSpeedometerArrow());
  ListenToPanels();
  _setup.missionCompletePanel->PanelHidden.Add({this, &UIManager::OnCompleteMissionPanelClosed});
}

void UIManager::OnDisable() {
  // Without the panel there is nothing to unsubscribe from, and the call below would go through an
  // empty reference.
  if (!_setup.missionCompletePanel) return;
  _setup.missionCompletePanel->PanelHidden.Remove({this, &UIManager::OnCompleteMissionPanelClosed});
}

void UIManager::ShowCoinsPanel() { CoinsManager::instance->ShowCoinsPanel(); }

void UIManager::HideCoinsPanel() { CoinsManager::instance->HideCoinsPanel(); }

Ref<RectTransform> UIManager::PickedCoinsTarget() const { return _setup.coinsPanel->CoinsImage()->rectTransform; }

void UIManager::ShowSkipCutsceneButton() { _setup.skipCutsceneButton->gameObject.SetActive(true); }

void UIManager::HideSkipCutsceneButton() { _setup.skipCutsceneButton->gameObject.SetActive(false); }

void UIManager::HidePauseButton() { _setup.pausePanel->SetActive(false); }

void UIManager::FadeTransition(float duration, Action<> OnFadeStart, Action<> OnFadeTop, Action<> OnFadeFinish) {
  StartRoutine(Fade(duration, std::move(OnFadeStart), std::move(OnFadeTop), std::move(OnFadeFinish)));
}

// The two waits, not the ends of the tweens, set the moments of the actions: with a duration of 1,
// `onTop` runs after 0.5 seconds and `onFinish` after 1.
Routine UIManager::Fade(float duration, Action<> onStart, Action<> onTop, Action<> onFinish) {
  const Ref<Image> fader = _setup.fader;
  const float half = duration / 2.f;
  fader->gameObject.SetActive(true);
  onStart();
  Tweens::Fade(*fader, 1.f, half).SetEase(Ease::Linear);
  co_await Seconds(half);
  // The screen is covered at this moment, so a change made by `onTop` is not seen happening.
  onTop();
  Tweens::Fade(*fader, 0.f, half).SetEase(Ease::Linear);
  co_await Seconds(half);
  onFinish();
  fader->gameObject.SetActive(false);
}

void UIManager::ShowMissionCompletePanel(MissionType completedMission) {
  Lumo::AnalyticsManager::Log(GameEvents::MissionState, SuccessMessage(completedMission));
  _setup.missionCompletePanel->ShowPanel(completedMission);
}

// Unlike `ShowMissionCompletePanel`, this sends no analytics event. Closing the panel still goes
// through `OnCompleteMissionPanelClosed`, with its count and its reward.
void UIManager::TestCallCompletePanel() { _setup.missionCompletePanel->ShowPanel(MissionType::Police); }

void UIManager::OnCompleteMissionPanelClosed(int reward) {
  Log::Info("OnCompleteMissionPanelClosed");
  Time::SetScale(1.f);
  // The first success only creates the counter, at 0. A count that was stored at its most stays there.
  const int successes = Preferences::GetCount(SuccessfulMissionsCount, -1);
  // A missing counter reads as -1 and becomes 0, and 4 becomes 5. Adding to the largest int would
  // overflow, which is undefined for a signed number.
  Preferences::SetInt(SuccessfulMissionsCount,
                      successes == std::numeric_limits<int>::max() ? successes : successes + 1);
  LogSuccessCount();
  _lastMissionRewarded = reward;
  CoinsManager::instance->AddCoinsWithAnimation(_lastMissionRewarded, kRewardCountingSeconds);
  OnMissionCompleteClosed();
}

void UIManager::EnableFailedMissionWindow(MissionType failedMission) {
  TouchController::SetActive(false);
  std::string_view message;
  // The three calls below each test one type. A mission that matches none of them still opens the
  // window, but with the earlier picture, an unchanged `_failedMission` and an empty message in
  // the log.
  const auto choose = [&](MissionType type, const Sprite& picture, std::string_view itsMessage) {
    if (type != failedMission) return;
    _failedMission = type;
    _setup.failedMissionImage->SetOverrideSprite(picture);
    message = itsMessage;
  };
  choose(MissionType::FireFight, _setup.firerscueMissionFailedSprite, "FirerescueMissionFailed");
  choose(MissionType::Police, _setup.policeMissionFailedSprite, "PoliceMissionFailed");
  choose(MissionType::Taxi, _setup.taxiMissionFailedSprite, "TaxiMissionFailed");
  HideMissionsIndicatorsPanel();
  _setup.missionFailedPanel->SetActive(true);
  Lumo::AnalyticsManager::Log(GameEvents::MissionState, message);
}

void UIManager::DisabaleFailedMissionWindow() {
  // Here and in the pause menu: a fade covers the buttons a frame late, which is time enough for a second finger.
  if (Lumo::SceneLoader::IsLoadingLevel()) return;
  // The window stays up until the transition runs this, so the mission is finished before the
  // window goes.
  const auto finish = [this] {
    MissionsController::instance->FinishMission();
    _setup.missionFailedPanel->SetActive(false);
  };
  Lumo::SceneLoader::SimulateTransition({this, finish}, true);
}

void UIManager::PauseButton() {
  // Read just when the menu opens. On a second press the touch control has already been switched
  // off below, and storing that would keep `ResumeGame` from giving the wheel back.
  if (!_setup.pausePanel->ActiveSelf()) _wasDrivingBeforePause = TouchController::Active();
  _setup.pausePanel->SetActive(true);
  TouchController::SetActive(false);
}

void UIManager::ResumeButton() {
  if (Lumo::SceneLoader::IsLoadingLevel()) return;
  // Or the fade would stop the sounds that the pause is only holding.
  Lumo::Audio::AudioControllerBase::ReleaseOnChangeScene(false);
  const auto resume = [this] {
    // Set back before the game goes on, so that later scene changes release the sounds again.
    Lumo::Audio::AudioControllerBase::ReleaseOnChangeScene(true);
    ResumeGame();
  };
  Lumo::SceneLoader::SimulateTransition({this, resume}, true);
}

// This sets `_wasDrivingBeforePause` back to true, so a call that no `PauseButton` came before
// switches the touch control on.
void UIManager::ResumeGame() {
  _setup.pausePanel->SetActive(false);
  Lumo::PauseManager::SetPause(false);
  // A cut-scene that had taken the wheel keeps it.
  if (std::exchange(_wasDrivingBeforePause, true)) TouchController::SetActive(true);
}

void UIManager::ReloadButton() {
  if (Lumo::SceneLoader::IsLoadingLevel()) return;
  // This way out does not pass through `ResumeGame`, so the pause has to be lifted here, before
  // the new scene loads.
  Lumo::PauseManager::SetPause(false);
  // No screen darkens on this way out, so nothing else would stop the old scene's sirens and voices.
  Lumo::Audio::AudioControllerBase::ReleaseLeaveMusic();
  SceneManager::Load(Lumo::Utils::NameOf(Lumo::Scenes::Game));
}

void UIManager::MenuButton() {
  if (Lumo::SceneLoader::IsLoadingLevel()) return;
  // As in `ReloadButton`, the pause is lifted by hand. The pause panel is left open, and stays
  // over the game while the scene is being switched.
  Lumo::PauseManager::SetPause(false);
  Lumo::SceneLoader::SwitchToScene(Lumo::Scenes::MainMenu);
}
