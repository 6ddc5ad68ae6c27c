/*
 * Puts the `Scenes` enum in front of a loader that works with names. Calls turn enum values into
 * names on the way in, and the scene-change event turns names back into enum values on the way
 * out. The engine's event is hooked only while someone listens.
 */
#include "game/shell/scenes/scene_loader.h"

#include "framework/engagement/ads/ads_manager.h"

namespace Lumo {

namespace {

Event<Scenes, Scenes> sceneLoaded;

void RaiseSceneLoaded(const std::string& from, const std::string& to) {
  // A name outside the list arrives as `None`, so listeners still hear of the change.
  sceneLoaded(Utils::ToEnum(from, Scenes::None), Utils::ToEnum(to, Scenes::None));
}

void ListenWhileWanted() {
  // Removing first keeps the hook single however many handlers are added, and drops it with the
  // last one.
  SceneManager::OnActiveSceneChanged.Remove(&RaiseSceneLoaded);
  if (sceneLoaded.HasListeners()) SceneManager::OnActiveSceneChanged.Add(&RaiseSceneLoaded);
}

}  // namespace

void SceneLoader::OnSceneLoadedEvent::Add(Handler handler) {
  sceneLoaded.Add(std::move(handler));
  ListenWhileWanted();
}

void SceneLoader::OnSceneLoadedEvent::Remove(const Handler& handler) {
  sceneLoaded.Remove(handler);
  ListenWhileWanted();
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                   SceneManager::LoadMode mode) {
  return SceneLoaderBase::SwitchToScene(Utils::NameOf(target_scene), fade_duration, mode);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                   float fade_duration, SceneManager::LoadMode mode) {
  return SceneLoaderBase::SwitchToScene(Utils::NameOf(target_scene), transition_type, fade_duration, mode);
}

SceneLoader::Transition SceneLoader::SimulateTransition(Action<> on_screen_obscured, bool show_ads,
                                                        float override_duration) {
  Action<> advert;
  if (show_ads) advert = [] { AdsManager::ShowInterstitial(); };
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), advert, override_duration);
}

Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum(GetCurrentSceneName(), Scenes::None); }

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, Platform::AdPosition position) {
  AdsManager::SetBannerPosition(position);
  // An empty `visible` equals neither true nor false, so the banner then gets its position but is
  // neither shown nor hidden.
  if (visible == true) AdsManager::ShowSmallBanner();
  if (visible == false) AdsManager::HideSmallBanner();
}

}  // namespace Lumo
