#include "game/shell/scenes/scene_switches.h"

#include "framework/core/events/key_listener.h"
#include "framework/services/analytics/analytics_manager.h"

namespace Lumo::inline SceneManagement {

namespace {

void SwitchTo(const std::string& name, Scenes otherwise) {
  // No fade holds off the back key, nor a second finger in the same frame.
  if (SceneLoaderBase::IsLoadingLevel()) return;
  SceneLoaderBase::SwitchToScene(name.empty() ? Utils::NameOf(otherwise) : name);
}

}  // namespace

void GoToSceneButton::Click(const PointerEvent& /*event*/) {
  if (_setup.resetGameMode) AnalyticsManager::game_mode = 0;
  SwitchTo(_setup.safeTarget, _setup.target);
}

void SwitchBackToScene::OnEnable() {
  KeyListener::AddKey(Platform::Key::Escape, {this, &SwitchBackToScene::OnKeyPressed});
}

void SwitchBackToScene::OnDisable() { KeyListener::OnKeyPressed.Remove({this, &SwitchBackToScene::OnKeyPressed}); }

void SwitchBackToScene::OnKeyPressed(Platform::Key key) {
  if (key == Platform::Key::Escape) SwitchTo(_setup.sceneName, _setup.target_scene);
}

}  // namespace Lumo::inline SceneManagement
