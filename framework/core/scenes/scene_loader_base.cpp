/*
 * Owns the single slot for the running transition and answers questions about it. The factory
 * methods build different handlers, and all of them pass through ApplyTransition, which fills the
 * slot; CompleteTransition empties it. The target name lives in the handler rather than here, so
 * an offer can redirect a transition by rewriting it through SetTargetScene.
 */
#include "framework/core/scenes/scene_loader_base.h"

#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/scenes/loader_log.h"
#include "framework/core/scenes/transitions/scene_transitions.h"
#include "framework/core/scenes/transitions/simulated_transitions.h"
#include "framework/core/settings/awake_static.h"
#include "framework/core/utility/enum_names.h"

namespace Lumo::inline SceneManagement {
namespace {

using Transition = SceneLoaderBase::Transition;

/// Null while the loader is idle.
Transition transitionHandler;

void LogTransition(std::string_view step, const TransitionHandler& handler) {
  LoaderLog::Info("{} {}: {}", step, ShortTypeName(typeid(handler)), handler.target_scene);
}

}  // namespace

Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, float fade_duration, SceneManager::LoadMode) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::string(target_scene), fade_duration));
}

Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, TransitionMethod transition_type,
                                          float fade_duration, SceneManager::LoadMode) {
  // Default has to be resolved first, because the settings may themselves answer None. None then
  // becomes a duration of 0, which is not negative and so is kept as an instant fade instead of
  // being replaced by the settings' duration.
  if (transition_type == TransitionMethod::Default) transition_type = LumoSettings::Settings().transition_method;
  return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0.f : fade_duration);
}

Transition SceneLoaderBase::SwitchViaEmpty(std::string_view target_scene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::string(target_scene)));
}

Transition SceneLoaderBase::SimulateTransition(Action<> on_screen_obscured, Action<> show_ads,
                                               float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                       std::move(show_ads), override_duration));
}

Transition SceneLoaderBase::SimulateTransition(std::string name, Action<> on_screen_obscured, float override_duration) {
  // The name serves as the handler's target until an offer replaces it, so GetTargetSceneName
  // answers a name that need not be a scene.
  return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
      std::move(name), std::move(on_screen_obscured), override_duration));
}

// The busy check must come before IsValid, which also queues the handler's start for the next
// frame; a refused handler would otherwise run beside the current one. While busy the running
// transition is returned, so a caller that goes on to configure the result changes that one, not
// its own. With an idle loader and a null or invalid handler the answer is null.
Transition SceneLoaderBase::ApplyTransition(Transition handler) {
  if (transitionHandler) {
    LoaderLog::Error("There is still a transition to the scene, so the next transition is impossible!");
  } else if (handler && handler->IsValid()) {
    transitionHandler = std::move(handler);
    LogTransition("Apply", *transitionHandler);
  }
  return transitionHandler;
}

void SceneLoaderBase::CompleteTransition() {
  // The slot is cleared before anything else, and the local reference keeps the handler alive for
  // the log line. A call while idle does nothing.
  if (const Transition completed = std::exchange(transitionHandler, nullptr)) LogTransition("Complete", *completed);
}

bool SceneLoaderBase::IsLoadingLevel() { return transitionHandler != nullptr; }

Transition SceneLoaderBase::GetTransitionHandler() { return transitionHandler; }

std::string SceneLoaderBase::GetCurrentSceneName() { return SceneManager::Active().Name(); }

std::string SceneLoaderBase::GetTargetSceneName() {
  return transitionHandler ? transitionHandler->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(std::string scene) {
  if (transitionHandler) {
    transitionHandler->target_scene = std::move(scene);
  } else {
    LoaderLog::Error("You can set the target scene only when switching the scene transition.");
  }
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
  return Utils::EqualsIgnoreCase(SceneManager::Active().Name(), scene_name);
}

const std::string& SceneLoaderBase::FirstScene() { return LumoSettings::Settings().first_scene_name; }

float SceneLoaderBase::TransitionDuration() { return LumoSettings::Settings().transition_duration; }

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  // The switch happens on its own just from the start-up scene; when another scene is active at
  // this point, it stays open.
  if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(EndOfFrame(), &SwithToFirstScene, false);
}

void SceneLoaderBase::SwithToFirstScene() { SwitchToScene(FirstScene()); }

void SceneLoaderBase::ScreenObscured() {
  LoaderLog::Info("Call Screen Obscured event");
  OnScreenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  LoaderLog::Try("OnLoadProgressChange", [percent] { OnLoadProgressChange(percent); });
}

}  // namespace Lumo::inline SceneManagement
