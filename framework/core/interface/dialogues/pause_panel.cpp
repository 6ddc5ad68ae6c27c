#include "framework/core/interface/dialogues/pause_panel.h"

#include "engine/input/input.h"
#include "framework/core/events/ads_interop.h"
#include "framework/core/events/key_listener.h"
#include "framework/core/events/pause_manager.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace Lumo {

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  if (!_sleeplessScene) return;
  SleeplessSceneBaseOffer::SetSleepTimeout(!param &&
                                           _sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName()));
}

void PausePanel::Start() {
  DialoguePanel::Start();
  _sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  OnPause(PauseManager::IsPaused());
  PauseManager::OnPause.Add({this, &PausePanel::OnPause});
  if (_setup.show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::KeyListener_OnKeyPressed});
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  PauseManager::OnPause.Remove({this, &PausePanel::OnPause});
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  if (_setup.show_on_esc) KeyListener::OnKeyPressed.Remove({this, &PausePanel::KeyListener_OnKeyPressed});
}

void PausePanel::OnApplicationPause(bool paused) {
  if (paused && !_setup.ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::OnPause(bool pause) {
  if (!ADS::AdsInterop::IsFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::KeyListener_OnKeyPressed(Key key) {
  if (key == Key::Escape) PauseManager::TogglePause();
}

}  // namespace Lumo
