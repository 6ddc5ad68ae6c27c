#pragma once

#include "engine/scene/scene.h"
#include "framework/core/scenes/transitions/transition_handler.h"

namespace Lumo::inline SceneManagement {

/// A transition that ends by loading its target, or the first scene when the target cannot be loaded.
class LoadingTransition : public TransitionHandler {
 public:
  TransitionHandler& AllowSceneActivation(bool allow = true) override;

 protected:
  using TransitionHandler::TransitionHandler;

  /// Shows the indicators, if they are wanted, with the first sliver of progress.
  void BeginLoading() const;
  /// Waits for the loadables, loads and completes. The load's progress is reported times `share`, plus `lead`.
  Routine LoadTarget(float share, float lead);

 private:
  bool StartOperation();

  SceneOperation _operation;
};

/// The default transition.
class TransitionHandlerMain final : public LoadingTransition {
 public:
  TransitionHandlerMain(std::string target, float duration) : LoadingTransition(std::move(target), duration) {}

 private:
  void PrepareTransition() override;
  void ChangeScene();
  Routine LoadAction() override;
};

/// Unloads the old scene into an empty one before the offers are asked.
class TransitionViaEmpty final : public LoadingTransition {
 public:
  explicit TransitionViaEmpty(std::string target) : LoadingTransition(std::move(target), -1.f) {}

 private:
  void PrepareTransition() override;
  void SceneFaded();
  static Routine LoadEmptyScene(std::shared_ptr<TransitionViaEmpty> self, std::string current_scene);
  Routine LoadAction() override;
};

}  // namespace Lumo::inline SceneManagement
