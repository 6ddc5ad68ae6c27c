#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/action.h"
#include "engine/time/routine.h"
#include "framework/core/scenes/offers/scene_offer.h"

namespace Lumo::inline SceneManagement {

/// One change of scene behind the fade: cover the screen, ask the offers, load, uncover. It runs once.
/// Make it with `std::make_shared`.
class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
 public:
  virtual ~TransitionHandler() = default;

  /// Breaks off the registered transition and clears the screen at once. Nothing more of it runs.
  static void Stop();

  // Settings, each read when its step comes. A negative duration means the settings' one.

  TransitionHandler& FadeInDuration(float in_fade);
  TransitionHandler& FadeOutDuration(float out_fade);
  /// Transparent black means the overlay's own colour.
  TransitionHandler& FadeColor(Color color);
  TransitionHandler& VisibleLoading(bool visible);
  TransitionHandler& HandleILoadable(bool handle_all_resources);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  /// The fade back begins no sooner than so many real seconds after loading began.
  TransitionHandler& AnimationDuration(float duration);
  /// The gate: while it is closed the new scene is not switched in and the transition does not complete.
  virtual TransitionHandler& AllowSceneActivation(bool allow = true);
  bool IsSceneActivationAllowed() const { return allow_done_transition; }

  // Steps, called back by the loader, the fade, the offers and the ad state.

  /// When it accepts, it queues its own start.
  bool IsValid();
  void NextFrameInit();
  void ScreenObscured();
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);
  void ContinueLoad();
  virtual void CompleteOffer(ISceneOffer& /*sceneOffer*/) {}
  virtual void Complete();

  std::string target_scene;

 protected:
  TransitionHandler(std::string target, float duration);

  /// Starts to cover the screen.
  virtual void PrepareTransition() = 0;
  virtual Routine LoadAction() = 0;

  /// Whether it has completed or was stopped.
  bool IsOver() const { return _isOver; }
  /// Fades in; `next` is called when the screen is covered, unless the transition is over by then.
  void CoverScreen(Action<> next);
  /// Goes on with the load once no fullscreen advert is showing.
  void ContinueAfterAdvert();
  /// Runs the routine as `loadAction`, keeping the transition alive meanwhile.
  void StartLoadAction(Routine routine);
  /// Waits out the rest of the minimum duration, counted from `startTime` on the real clock.
  Routine WaitAnimationDuration(double startTime) const;

  float fade_out_duration;
  float fade_in_duration;
  float animation_duration = 0.f;
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  Color fade_color = Colors::kClear;
  bool allow_done_transition = true;
  /// Set from the moment the load step starts.
  std::optional<RoutineHandle> loadAction;

 private:
  enum class LoadState { Awake, WaitOfPrepare, Prepare };

  Action<bool> AdvertHandler();

  LoadState _loadState = LoadState::Awake;
  bool _isOver = false;
};

}  // namespace Lumo::inline SceneManagement
