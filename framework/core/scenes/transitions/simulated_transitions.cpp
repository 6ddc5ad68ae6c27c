/*
 * Runs transitions that fade to black and back around a caller's action. Once the screen is
 * covered, one kind may show an advert, and the other asks the offers under the transition's name.
 * Both then reach LoadAction, which waits for loadables, duration and gate before it completes and
 * calls back. An offer's scene adds a detour: it is loaded over the open scenes, uncovered, and
 * covered again by CompleteOffer before LoadAction unloads it.
 */
#include "framework/core/scenes/transitions/simulated_transitions.h"

#include "framework/core/events/ads_interop.h"
#include "framework/core/interface/canvas_constructor.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/core/scenes/loader_log.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/analytics/analytics_manager.h"

namespace Lumo::inline SceneManagement {

SimulatedTransition::SimulatedTransition(std::string target, Action<> screen_changed, float duration)
    : TransitionHandler(std::move(target), duration), _screenChanged(std::move(screen_changed)) {
  // These are starting values; the caller can still change them through the setters before the
  // next frame.
  visible_loading_ui = false;
  fade_color = Colors::kBlack;
}

void SimulatedTransition::PrepareTransition() {
  LoaderLog::Info("Prepare simulation transition without change scene");
  CoverScreen({this, &SimulatedTransition::ScreenGotObscured});
}

Routine SimulatedTransition::WaitUntilReady(double startTime) {
  // The loading indicator appears just when something is queued, so a plain simulated fade shows
  // none even if it was allowed. Time spent on the queue counts towards the minimum duration,
  // which is measured from startTime.
  if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    co_await SceneLoaderBase::LoadResourcesAction();
  }
  co_await WaitAnimationDuration(startTime);
  while (!allow_done_transition) co_await NextFrame();
}

void SimulatedTransition::CompleteAndCallBack() {
  if (IsOver()) return;
  // Completing first leaves the loader idle, so the action can start another transition. A
  // transition that was stopped is already over and returns above without running the action.
  // Reading _screenChanged after Complete relies on the running routine keeping this object alive.
  Complete();
  LoaderLog::Info("Simulation call Screen Changed event");
  LoaderLog::Try("On Screen Changed", _screenChanged);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action<> screen_changed, Action<> show_ads, float duration)
    : SimulatedTransition(std::string(SceneLoaderBase::transition_simulation), std::move(screen_changed), duration),
      _showAds(std::move(show_ads)) {}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  // An action whose owner is gone shows nothing, so no advert would ever report that it has closed.
  const bool canShowAds = _showAds && !_showAds.IsOrphaned();
  if (IsOver() || !canShowAds || ADS::AdsInterop::IsFullscreenAdVisible()) return ContinueLoad();
  // Subscribing comes before the action, so a visibility change raised during the call is not
  // missed.
  ContinueAfterAdvert();
  _showAds();
}

Routine SimulationTransitionHandler::LoadAction() {
  co_await WaitUntilReady(Time::PreciseRealNow());
  CompleteAndCallBack();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name,
                                                                     Action<> screen_changed, float duration)
    : SimulatedTransition(transition_name, std::move(screen_changed), duration),
      _transitionName(std::move(transition_name)) {}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  ScreenObscured();
  if (IsOver()) return;
  // The transition's name stands in for the current scene, so an offer built on SceneOfferBase
  // matches it against its ScenesList. The loader is asked directly because the base class would
  // answer ShownNoAds with ContinueLoad, while here the offer's scene must be opened first.
  switch (SceneLoaderBase::CheckAllOffers(_transitionName, std::string(SceneLoaderBase::transition_simulation))) {
    case OfferReply::ShownNoAds: return ShowOfferScene();
    case OfferReply::ShowWithAds: return ContinueAfterAdvert();
    case OfferReply::Skipped: return ContinueLoad();
  }
}

void SimulationTransitionOffersHandler::ShowOfferScene() {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  LoaderLog::Info("Load Offer scene: {}", target_scene);
  const SceneOperation load = SceneManager::LoadAsync(target_scene, SceneManager::LoadMode::Additive);
  // If the load cannot start, LoadAction finds no such open scene, restores the name and finishes
  // as if no offer had stepped in.
  StartLoadAction(load ? LoadOfferScene(load) : LoadAction());
}

Routine SimulationTransitionOffersHandler::LoadOfferScene(SceneOperation load) {
  co_await WaitAnimationDuration(Time::PreciseRealNow());
  co_await load;
  SceneManager::SetActive(*SceneManager::FindOpen(target_scene));
  ServiceFade::HideLoadingUI();
  // Frees the slot while the offer is on screen. Otherwise the ContinueLoad that follows
  // CompleteOffer would be ignored as a load already started.
  loadAction.reset();
  ServiceFade::FadeScreen(0.f, fade_out_duration, nullptr, fade_color);
  CanvasConstructor::CreateEventSystemIfNotExist();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
  LoaderLog::Info("Complete offer");
  CoverScreen({static_cast<TransitionHandler*>(this), &TransitionHandler::ContinueLoad});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
  const double startTime = Time::PreciseRealNow();
  // The target still names the offer's scene after a redirect. It may not be open, for instance
  // when the offer answered ShowWithAds, and then there is nothing to unload. The name is restored
  // in both cases.
  if (target_scene != _transitionName) {
    if (const Ref<Scene> offerScene = SceneManager::FindOpen(target_scene)) {
      const SceneOperation unload = SceneManager::UnloadAsync(offerScene);
      co_await unload;
    }
    target_scene = _transitionName;
  }
  co_await WaitUntilReady(startTime);
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, _transitionName);
  CompleteAndCallBack();
}

}  // namespace Lumo::inline SceneManagement
