#pragma once

#include "engine/scene/scene.h"
#include "framework/core/scenes/transitions/transition_handler.h"

namespace Lumo::inline SceneManagement {

/// A black fade that changes no scene. The caller's action runs as the fade back begins, with the loader idle.
class SimulatedTransition : public TransitionHandler {
 protected:
  SimulatedTransition(std::string target, Action<> screen_changed, float duration);

  virtual void ScreenGotObscured() = 0;
  /// Waits for the loadables, the minimum duration and the gate.
  Routine WaitUntilReady(double startTime);
  void CompleteAndCallBack();

 private:
  void PrepareTransition() final;

  Action<> _screenChanged;
};

/// It may show an advert while the screen is covered.
class SimulationTransitionHandler final : public SimulatedTransition {
 public:
  SimulationTransitionHandler(Action<> screen_changed, Action<> show_ads, float duration);

 private:
  void ScreenGotObscured() override;
  Routine LoadAction() override;

  Action<> _showAds;
};

/// It asks the scene offers. The scene of one that steps in is shown on top of the open ones until the offer completes,
/// and the loader stays busy meanwhile.
class SimulationTransitionOffersHandler final : public SimulatedTransition {
 public:
  SimulationTransitionOffersHandler(std::string transition_name, Action<> screen_changed, float duration);

  void CompleteOffer(ISceneOffer& sceneOffer) override;

 private:
  void ScreenGotObscured() override;
  void ShowOfferScene();
  Routine LoadOfferScene(SceneOperation load);
  Routine LoadAction() override;

  std::string _transitionName;
};

}  // namespace Lumo::inline SceneManagement
