/*
 * Carries out the transitions that really change the scene. Both cover the screen, raise the
 * obscured event and ask the offers; unless an advert is to be awaited, the base class then starts
 * LoadAction, which ends in the shared LoadTarget. The variant by way of the empty scene unloads
 * the old scene before the offers are asked, the default one leaves it to the load. The target may
 * be changed by an offer or by the fallback to the first scene, so it is read when the load
 * starts.
 */
#include "framework/core/scenes/transitions/scene_transitions.h"

#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/core/scenes/loader_log.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace Lumo::inline SceneManagement {
namespace {

constexpr float kFirstProgress = 0.01f;
/// By way of the empty scene, unloading and loading each fill this much of the bar.
constexpr float kHalfShare = 0.5f;

}  // namespace

TransitionHandler& LoadingTransition::AllowSceneActivation(bool allow) {
  // Before the load starts there is no operation to tell. The flag kept by the base class is
  // handed over in LoadTarget, so an early call is not lost.
  if (_operation) _operation.AllowActivation(allow);
  return TransitionHandler::AllowSceneActivation(allow);
}

void LoadingTransition::BeginLoading() const {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
}

bool LoadingTransition::StartOperation() {
  LoaderLog::Info("Load target scene: {}", target_scene);
  _operation = SceneManager::LoadAsync(target_scene);
  if (!_operation && target_scene != SceneLoaderBase::FirstScene()) {
    // The target itself is rewritten, not just the operation, because LoadTarget later waits for
    // the scene of that name to become active.
    target_scene = SceneLoaderBase::FirstScene();
    _operation = SceneManager::LoadAsync(target_scene);
  }
  return static_cast<bool>(_operation);
}

Routine LoadingTransition::LoadTarget(float share, float lead) {
  const double startTime = Time::PreciseRealNow();
  if (handle_loadables) co_await SceneLoaderBase::LoadResourcesAction();
  // The transition can end while the queue runs, and a load started now would replace the open
  // scenes on behalf of one that is over.
  if (IsOver()) co_return;
  if (!StartOperation()) {
    LoaderLog::Error("First scene {} are not found.", target_scene);
    WarningPanel::ShowNoConnection(true, true);
    co_return;
  }
  _operation.AllowActivation(allow_done_transition);
  co_await WaitAnimationDuration(startTime);

  while (!_operation.IsDone()) {
    // With share 1 and lead 0.05, a load at 0.5 reports 0.55. By way of the empty scene, share 0.5
    // and lead 0.6 give 0.85. Both sums can pass 1 near the end, at 1.05 and 1.1, hence the cap.
    SceneLoaderBase::ChangeLoadProgress(std::min(_operation.Progress() * share + lead, 1.f));
    co_await NextFrame();
  }
  // A finished load is not enough: Complete uncovers the screen and frees the loader, so it waits
  // for the open gate and the active target.
  SceneLoaderBase::ChangeLoadProgress(1.f);
  while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(target_scene)) co_await NextFrame();
  Complete();
}

void TransitionHandlerMain::PrepareTransition() {
  LoaderLog::Info("Prepare default transition");
  CoverScreen({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
  constexpr float kLead = 0.05f;
  BeginLoading();
  co_await LoadTarget(1.f, kLead);
}

void TransitionViaEmpty::PrepareTransition() {
  LoaderLog::Info("Prepare transition via empty");
  CoverScreen({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  // Listeners of the event may have stopped the transition. TransitionHandlerMain needs no such
  // check, as CheckAllOffers makes it.
  if (IsOver()) return;
  BeginLoading();
  const auto self = std::static_pointer_cast<TransitionViaEmpty>(shared_from_this());
  CoroutineHandler::Start(LoadEmptyScene(self, SceneLoaderBase::GetCurrentSceneName()), false);
}

// This routine is not stored in loadAction, so Stop cannot reach it. It holds its own reference to
// the transition and polls IsOver instead. The old scene's name is passed in because that scene
// may be gone when the offers are asked.
Routine TransitionViaEmpty::LoadEmptyScene(std::shared_ptr<TransitionViaEmpty> self, std::string current_scene) {
  LoaderLog::Info("Load empty scene");
  const Ref<Scene> leaving = SceneManager::Active();
  SceneManager::CreateScene(std::string(SceneLoaderBase::none_scene));
  const SceneOperation unload = SceneManager::UnloadAsync(leaving);
  while (!unload.IsDone() && !self->IsOver()) {
    SceneLoaderBase::ChangeLoadProgress(unload.Progress() * kHalfShare);
    co_await NextFrame();
  }
  if (self->CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0.f);
}

Routine TransitionViaEmpty::LoadAction() {
  constexpr float kLead = 0.6f;
  // Undoes the zero alpha that LoadEmptyScene sets while an advert is awaited; without it the load
  // would run uncovered.
  ServiceFade::SetAlpha(1.f);
  co_await LoadTarget(kHalfShare, kLead);
}

}  // namespace Lumo::inline SceneManagement
