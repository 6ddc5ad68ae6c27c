/*
 * Drives the life of a transition from its queued start to the fade back. IsValid queues
 * NextFrameInit, which calls the subclass's PrepareTransition; once the screen is covered, the
 * offers or an advert lead to ContinueLoad, and the subclass's LoadAction runs until Complete.
 * Stop can cut in at several points, so the steps check _isOver before going on. The object must
 * be owned by a shared_ptr, as its callbacks and routine are built from shared_from_this.
 */
#include "framework/core/scenes/transitions/transition_handler.h"

#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/events/ads_interop.h"
#include "framework/core/interface/canvas_constructor.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/core/scenes/loader_log.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace Lumo::inline SceneManagement {
namespace {

// Zero is a real duration and is kept; just a negative one is replaced by the settings' value.
float OrSettingsDuration(float duration) { return duration < 0.f ? SceneLoaderBase::TransitionDuration() : duration; }

/// A transition lets go of itself when it completes, which is before its routine ends.
Routine KeepingAlive([[maybe_unused]] SceneLoaderBase::Transition transition, Routine routine) { co_await routine; }

}  // namespace

TransitionHandler::TransitionHandler(std::string target, float duration)
    : target_scene(std::move(target)),
      fade_out_duration(OrSettingsDuration(duration)),
      fade_in_duration(fade_out_duration) {}

void TransitionHandler::Stop() {
  // The local reference keeps the transition alive after Complete makes the loader drop it.
  const SceneLoaderBase::Transition transition = SceneLoaderBase::GetTransitionHandler();
  if (!transition) return;
  LoaderLog::Info("Stop transition action");
  // The routine is stopped first, so it cannot resume during the clean-up. It can then no longer
  // finish the queue's work itself, which is why the loading message is taken down here.
  if (transition->loadAction) CoroutineHandler::Stop(*transition->loadAction);
  SceneLoaderBase::HideLoadingMessage();
  // A load left waiting at a closed gate would hold up every later one.
  if (!transition->allow_done_transition) transition->AllowSceneActivation();
  // A zero fade makes Complete remove the cover without a fade back.
  transition->fade_out_duration = 0.f;
  transition->Complete();
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
  fade_in_duration = OrSettingsDuration(in_fade);
  return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
  fade_out_duration = OrSettingsDuration(out_fade);
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
  fade_color = color;
  return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui = visible;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
  handle_loadables = handle_all_resources;
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  LoaderLog::Info("Set Wait of allowance to complete transition");
  allow_screen_obscured_event = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
  animation_duration = duration;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  LoaderLog::Info("Allow scene activation state changed to {}", allow ? "True" : "False");
  allow_done_transition = allow;
  return *this;
}

// More than a check: success also queues the start, so call it once, when the transition is being
// registered. Waiting for the next frame gives the caller time to chain the setters. A handler
// that has started loading or is over is refused.
bool TransitionHandler::IsValid() {
  if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
    LoaderLog::Error("Switch to Null scene is impossible!");
    return false;
  }
  if (loadAction || _isOver) {
    LoaderLog::Error("The current transition is considered completed and cannot be reused.");
    return false;
  }
  _loadState = LoadState::WaitOfPrepare;
  NextFrameCall::Add({shared_from_this(), &TransitionHandler::NextFrameInit});
  return true;
}

void TransitionHandler::NextFrameInit() {
  if (_isOver) return;
  // If the start was queued twice, the first call moves the state on and the second ends here.
  if (_loadState != LoadState::WaitOfPrepare) {
    LoaderLog::Info("The call init the scene transition, was ignored since init already started.");
    return;
  }
  _loadState = LoadState::Prepare;
  PrepareTransition();
}

void TransitionHandler::CoverScreen(Action<> next) {
  // The captured reference keeps the handler alive during the fade, which matters because callers
  // pass actions made from a plain this. The over check belongs inside the callback, since the
  // transition can be stopped while the screen is still fading.
  const auto goOn = [self = shared_from_this(), next = std::move(next)] {
    if (!self->_isOver) next();
  };
  ServiceFade::FadeScreen(1.f, fade_in_duration, goOn, fade_color);
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event && !_isOver) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  if (_isOver) return OfferReply::Skipped;
  // An offer that steps in has rewritten target_scene during this call. ShownNoAds and Skipped can
  // therefore share one path: the load simply picks up whatever target is now set.
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
  if (reply == OfferReply::ShowWithAds) {
    ContinueAfterAdvert();
  } else {
    ContinueLoad();
  }
  return reply;
}

Action<bool> TransitionHandler::AdvertHandler() {
  // Add and Remove both take their action from here, so that the one removed matches the one
  // added.
  return {shared_from_this(), &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueAfterAdvert() { ADS::AdsInterop::OnFullscreenAdVisibilityChanged.Add(AdvertHandler()); }

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  // The advert's appearance is also reported and must not end the wait. Once it has closed, the
  // handler unsubscribes before continuing, so later adverts do not call it.
  if (adsVisible) return;
  ADS::AdsInterop::OnFullscreenAdVisibilityChanged.Remove(AdvertHandler());
  LoaderLog::Info("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (_isOver) return;
  // Several paths lead here, such as the offers, a closed advert or a completed offer, and a
  // second load must not start beside the first.
  if (loadAction) {
    LoaderLog::Info(
        "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
        "already started.");
    return;
  }
  LoaderLog::Info("Start coroutine of Load scene resources");
  StartLoadAction(LoadAction());
}

void TransitionHandler::StartLoadAction(Routine routine) {
  // An engaged but empty handle makes a nested ContinueLoad see that a load has begun.
  loadAction.emplace();  // The first step runs before there is a handle.
  const RoutineHandle handle = CoroutineHandler::Start(KeepingAlive(shared_from_this(), std::move(routine)), false);
  // If the first step already ended the transition, Stop could not reach the routine through the
  // empty handle, so it is stopped here.
  if (_isOver) handle.Stop();
  loadAction = handle;
}

Routine TransitionHandler::WaitAnimationDuration(double startTime) const {
  // The duration is a minimum counted from startTime: with 2 seconds wanted and 0.5 gone it waits
  // 1.5, and with 3 gone it does not wait.
  const float remaining = animation_duration - static_cast<float>(Time::PreciseRealNow() - startTime);
  if (remaining > 0.f) co_await RealSeconds(remaining);
}

void TransitionHandler::Complete() {
  // Setting the flag before the other steps makes repeated and nested calls return at once, so the
  // fade back and the release happen one time.
  if (std::exchange(_isOver, true)) return;
  CanvasConstructor::CreateEventSystemIfNotExist();
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0.f, fade_out_duration, nullptr, fade_color);
  // The loader lets go last: its reference may be the final one, and no member is touched after
  // this call.
  SceneLoaderBase::CompleteTransition();
}

}  // namespace Lumo::inline SceneManagement
