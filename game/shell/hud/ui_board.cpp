// The mission board and the start panel.

#include "engine/ui/image.h"
#include "game/driving/input/touch_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/hud/car_panel.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/mission_announcer.h"
#include "game/shell/scenes/scene_loader.h"

namespace {

constexpr float kTickSeconds = 1.f;

bool IsMissionRunning() { return MissionsController::CurrentMission() != MissionType::None; }

}  // namespace

// Both handlers are bound to this object, so a press on one of the panels reaches the manager as a
// click and as a choice of mission.
void UIManager::ListenToPanels() {
  for (const Ref<CarPanel> panel : _missionsPanelsList) {
    panel->OnClicked.Add({this, &UIManager::CheckMissionButtonsClick});
    panel->OnMissionSelected.Add({this, &UIManager::SelectMissionHolder});
  }
}

void UIManager::MakeAvailableNextMission(bool /*openMissionsPanel*/) {
  if (IsMissionRunning()) return;
  _resetMissionCorotine.Stop();
  // Both clocks start together. With the default delays the first reminder comes at the first tick
  // past 21 seconds, the next some 21 seconds later, and the offer is replaced after 60.
  _lastMissionBecameAvailableTime = _lastMissionRemindTime = Time::SinceSceneLoad();
  ResetAllMissionsPanels();
  ReorderMissionsButtons();
  // This has to follow the reordering: it leaves unfolded whichever panel is now the first child,
  // and folds the others.
  ShowMissionsIndicatorsPanel(false);
  // Once every mission has been completed, the offers follow the sequence, which moves on after
  // its next mission has been read. Until then the offer is an uncompleted mission, and the
  // sequence stays where it is.
  if (GameSettings::AreAllMissionsCompleted()) {
    MakeAvailableMission(GameSettings::GetNextMission().MissionType);
    GameSettings::MoveMissionsSequenceForward();
  } else {
    MakeAvailableMission(GameSettings::GetUncompletedMission().MissionType);
  }
  _resetMissionCorotine = StartRoutine(WatchOffer());
}

Routine UIManager::WatchOffer() {
  // The loop ends when the offer has run out or a mission has begun. In the second case the call
  // below returns at its first check, so no new offer is made and no new watch is started.
  while (Time::SinceSceneLoad() < _lastMissionBecameAvailableTime + _setup.missionChangeDelay && !IsMissionRunning()) {
    if (Time::SinceSceneLoad() > _lastMissionRemindTime + _setup.missionRemindDelay) {
      _lastMissionRemindTime = Time::SinceSceneLoad();
      RemingAboutCurrentMission();
    }
    co_await Seconds(kTickSeconds);
  }
  MakeAvailableNextMission(false);
}

void UIManager::ResetAllMissionsPanels() {
  for (const Ref<CarPanel> panel : _missionsPanelsList) panel->ResetPanelState();
}

// This moves the transforms alone. `_missionsPanelsList` keeps its old order until
// `UpdateMissionsPanel` sorts it. A mission without a panel is passed over.
void UIManager::ReorderMissionsButtons() {
  for (const Mission& mission : GameSettings::AllMissions()) {
    if (const Ref<CarPanel> panel = PanelOf(mission.MissionType)) panel->transform.SetSiblingIndex(mission.QueueIndex);
  }
}

void UIManager::MoveListForvard() { _setup.missionsButtonsPanel->transform.Children().back()->SetAsFirstSibling(); }

// Gives an empty reference if no panel has this type, so callers must test the result before they
// use it.
Ref<CarPanel> UIManager::PanelOf(MissionType type) const {
  const auto found = std::ranges::find(_missionsPanelsList, type, [](Ref<CarPanel> p) { return p->MissionType(); });
  return found == _missionsPanelsList.end() ? Ref<CarPanel>() : *found;
}

void UIManager::MakeAvailableMission(MissionType missionType) {
  Ref<CarPanel> panel = PanelOf(missionType);
  if (!panel) {
    Log::Error("There is no mission panel with type {}", Lumo::Utils::NameOf(missionType));
    // The first panel of the list stands in for a missing one, so the offer is still made, though
    // for that panel's mission. The list must not be empty here.
    panel = _missionsPanelsList.front();
  }
  panel->MakeAvailable();
  // The reminder ends with a highlight of `_currentActiveMissionPanel`, so `OnNewMissionIsActive`
  // must have set a panel before it.
  RemingAboutCurrentMission();
}

void UIManager::OnNewMissionIsActive(CarPanel& activeMissionPanel) {
  _currentActiveMissionPanel = activeMissionPanel;
  UpdateMissionsPanel();
}

void UIManager::UpdateMissionsPanel() {
  // `Stagger` passes over the first element and takes the rest in list order, so the list has to
  // match the order of the children on the screen.
  std::ranges::sort(_missionsPanelsList, {}, [](Ref<CarPanel> panel) { return panel->transform.SiblingIndex(); });
  for (const Ref<CarPanel> panel : _missionsPanelsList) panel->UpdatePanelState();
}

void UIManager::RemingAboutCurrentMission() {
  if (std::ranges::all_of(_missionsPanelsList, [](Ref<CarPanel> panel) { return panel->IsUnfolded(); })) {
    HighlightOffer();
  } else {
    // While this is set, `HideMissionsButtons` returns at once. A folding would kill the delayed
    // calls that are still waiting, and the highlight at their end would be lost with them.
    _blockMissionsPanelsAnimations = true;
    ShowMissionsButtons({this, &UIManager::HighlightOffer});
  }
}

void UIManager::HighlightOffer() {
  _blockMissionsPanelsAnimations = false;
  _currentActiveMissionPanel->HighlightPanel({this, &UIManager::CheckMissionsPanelsOpened});
}

bool UIManager::CheckHighlightedMissionPanel() const {
  return std::ranges::any_of(_missionsPanelsList, [](Ref<CarPanel> panel) { return panel->IsHighlighted(); });
}

// Runs when the highlight ends, and folds the board if the screen is being touched or unfolds it
// if not. The panel must have dropped its highlighted state before it calls back, because
// `Stagger` refuses to move anything while a panel is highlighted.
void UIManager::CheckMissionsPanelsOpened() {
  if (TouchController::IsTouchActive()) {
    HideMissionsButtons();
  } else {
    ShowMissionsButtons({});
  }
}

void UIManager::ShowMissionsIndicatorsPanel(bool showOpened) {
  Log::Info("show missions indicators panel: {}", showOpened ? "True" : "False");
  if (!showOpened) {
    // Nothing else unfolds the first panel, and a new order may have put a folded one there.
    for (Transform* panel : _setup.missionsButtonsPanel->transform.Children()) {
      panel->SetLocalScale(panel->SiblingIndex() == 0 ? 1.f : 0.f);
    }
  }
  // `Stagger` does nothing while the board is inactive, so it is switched on before the panels are
  // asked to unfold.
  _setup.missionsIndicatorsPanel->SetActive(true);
  if (showOpened) ShowMissionsButtons({});
}

void UIManager::HideMissionsIndicatorsPanel() { _setup.missionsIndicatorsPanel->SetActive(false); }

void UIManager::ShowMissionsButtons(Action<> onButtonsShown) {
  Stagger([onButtonsShown](CarPanel& panel, bool isLast) {
    // The action goes to the last panel alone, so that it cannot run before the last panel's turn
    // has come, nor once for each panel.
    panel.ShowPanel(isLast ? onButtonsShown : nullptr, true, CarPanel::kFoldSeconds);
  });
}

void UIManager::HideMissionsButtons() {
  if (_blockMissionsPanelsAnimations) return;
  Stagger([](CarPanel& panel, bool) { panel.HidePanel({}, true, CarPanel::kFoldSeconds); });
}

void UIManager::Stagger(const std::function<void(CarPanel&, bool)>& move) {
  if (!_setup.missionsIndicatorsPanel->ActiveSelf() || CheckHighlightedMissionPanel()) return;
  StopPanelsTweens();
  // The first panel is left out, which is why it stays visible when the board folds up.
  for (std::size_t index = 1; index < _missionsPanelsList.size(); ++index) {
    const Ref<CarPanel> panel = _missionsPanelsList[index];
    const bool isLast = index + 1 == _missionsPanelsList.size();
    // The capture copies `move`. The calls run later, when the function that the caller passed in
    // is already gone.
    const Action<> call{panel, [=] { move(*panel, isLast); }};
    // With the default step of 0.07, the panels at 1, 2 and 3 start after 0, 0.07 and 0.14
    // seconds.
    const float delay = static_cast<float>(index - 1) * _setup.missionsPanelsScaleDelta;
    _missionsPanelsAnimationsList.push_back(Tweens::DelayedCall(delay, call, false));
  }
}

// This cancels the delayed calls. A panel that has already begun to fold or unfold does so on a
// tween of its own, which is not in this list.
void UIManager::StopPanelsTweens() {
  for (const Tween& call : std::exchange(_missionsPanelsAnimationsList, {})) call.Kill();
}

void UIManager::SelectMissionHolder(MissionType missionType) {
  Log::Info("SelectMissionHolder");
  if (IsMissionRunning()) return;
  Log::Info("SelectMissionHolder.1");
  // The choice is just remembered here. The mission is handed on when `StartMissionButton` is
  // pressed.
  _missionToConfirm = missionType;
  ShowStartMissionPanel(missionType);
}

void UIManager::ShowStartMissionPanel(MissionType missionToStart) {
  _setup.startMissionPanel->SetActive(true);
  Image& picture = *_setup.startMissionImage;
  // Any type but the police and the fire fight gets the taxi's picture.
  picture.SetSprite(missionToStart == MissionType::Police      ? _setup.policeMissionSprite
                    : missionToStart == MissionType::FireFight ? _setup.fireFightMissionSprite
                                                               : _setup.taxiMissionSprite);
  // The size is taken after the sprite has been changed, so that it is the new picture's.
  picture.rectTransform.SetSize({picture.PreferredSize(0), picture.PreferredSize(1)});
  _setup.startButton->SetActive(true);
  Time::SetScale(1.f);
}

void UIManager::HideStartMissionPanel() { _setup.startMissionPanel->SetActive(false); }

void UIManager::StartMissionButton() {
  if (Lumo::SceneLoader::IsLoadingLevel()) return;
  HideStartMissionPanel();
  // Otherwise the watch could renew the offer while the scene is being left.
  _resetMissionCorotine.Stop();
  BufferMissionType(_missionToConfirm);
  Lumo::SceneLoader::SwitchToScene(Lumo::Scenes::ShopGarage);
}

// The watch is not stopped here, so the offer's clock, which also ran while the panel was open,
// simply goes on.
void UIManager::CloseStartMissionPanelButton() {
  HideStartMissionPanel();
  MissionsController::OnStartMissionCanceled();
}
