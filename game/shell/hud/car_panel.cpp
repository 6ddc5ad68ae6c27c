/*
 * Folds a mission's panel in and out by its scale, punches it to draw attention, and reports
 * presses. Showing, hiding and highlighting drive the same scale, so each stops the running tweens
 * before it starts its own. Callbacks are tied to the end of the movement, or run at once when no
 * tween is wanted.
 */
#include "game/shell/hud/car_panel.h"

#include "engine/ui/image.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"

namespace {

constexpr float kHighlightPunch = 0.2f;
constexpr float kHighlightSeconds = 2.f;
constexpr int kHighlightVibrato = 4;

}  // namespace

void CarPanel::OnEnable() { CoinsManager::OnAddCoin.Add({this, &CarPanel::UpdatePanelState}); }

void CarPanel::OnDisable() { CoinsManager::OnAddCoin.Remove({this, &CarPanel::UpdatePanelState}); }

void CarPanel::OnPressed() {
  Log::Info("_currentState: {}", _currentState == PanelState::None ? "None" : "AvaliableWithoutTimer");
  Log::Info("True");
  Log::Info("OnPressed_true");
  OnMissionSelected(_setup.missionType);
  OnClicked();
}

void CarPanel::SetPanelState(PanelState stateToSet) {
  // The new state is kept even when the call returns early; sound and picture follow only on a
  // change to a state other than `None`.
  if (std::exchange(_currentState, stateToSet) == stateToSet || stateToSet == PanelState::None) return;
  Game::AudioHandler::OnNewMissionAvailable();
  _setup.panelBackground->SetSprite(_setup.readyPanelSprite);
  _setup.defaultMissionImage->SetActive(true);
}

void CarPanel::MakeAvailable() { UIManager::instance->OnNewMissionIsActive(*this); }

bool CarPanel::IsUnfolded() const { return Approximately(transform.LocalScale(), kOne); }

void CarPanel::StopMoving(bool completeHighlight) {
  _scalingTween.Kill();
  _highlightTween.Kill(completeHighlight);
  _isHighlighted = false;
}

// With a tween asked for on a panel that is already unfolded, nothing starts and `onPanelShown` is
// not called.
void CarPanel::ShowPanel(Action<> onPanelShown, bool tween, float /*duration*/) {
  StopMoving(true);
  if (!tween) {
    transform.SetLocalScale(1.f);
    onPanelShown();
  } else if (!IsUnfolded()) {
    _scalingTween = Tweens::Scale(transform, 1.f, kFoldSeconds).SetEase(Ease::OutBack).OnComplete(onPanelShown);
  }
}

void CarPanel::HidePanel(Action<> onPanelHidden, bool tween, float duration) {
  StopMoving(false);
  if (!tween) {
    transform.SetLocalScale(0.f);
    onPanelHidden();
  } else if (!Approximately(transform.LocalScale(), kZero)) {
    // A punch killed midway can leave the scale above 1, say at 1.1; shrinking then starts from 1.
    if (transform.LocalScale().x > 1.f) transform.SetLocalScale(1.f);
    _scalingTween = Tweens::Scale(transform, 0.f, duration).SetEase(Ease::InBack).OnComplete(onPanelHidden);
  }
}

void CarPanel::HighlightPanel(Action<> onHighlightEnd) {
  if (!gameObject.ActiveInHierarchy()) return;
  StopMoving(false);
  _isHighlighted = true;
  // The punch swings around the scale it starts from, so that has to be full size, whatever the
  // killed tweens left.
  transform.SetLocalScale(1.f);
  const auto end = [this, onHighlightEnd] {
    // Cleared before the callback, so that a highlight started from there keeps its flag.
    _isHighlighted = false;
    onHighlightEnd();
  };
  _highlightTween = Tweens::PunchScale(transform, Vec3(kHighlightPunch), kHighlightSeconds, kHighlightVibrato)
                        .OnStart({this, &CarPanel::PlayHighlightSound})
                        .OnComplete({this, end});
}

void CarPanel::PlayHighlightSound() {
  if (GameSettings::IsMissionOfTypeCompleted(_setup.missionType)) {
    Game::AudioHandler::OnNewMissionAvailable();
  } else {
    Game::AudioHandler::PlayMissionVoiceHelper(_setup.missionType);
  }
}
