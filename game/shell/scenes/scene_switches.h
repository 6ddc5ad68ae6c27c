#pragma once

#include <string>

#include "framework/core/interface/widgets/click_handlers.h"
#include "game/shell/scenes/scene_loader.h"
#include "platform/events.h"

namespace Lumo::inline SceneManagement {

/// A click that leads to another scene.
class GoToSceneButton final : public PointerClickBase {
 public:
  struct Setup {
    /// A scene's name. When given it holds over `target`.
    std::string safeTarget;
    bool resetGameMode = false;
    Scenes target = Scenes::None;
  };
  explicit GoToSceneButton(Setup setup) : _setup(std::move(setup)) {}

 private:
  void Click(const PointerEvent& event) override;

  Setup _setup;
};

/// Lets the back key lead to another scene.
class SwitchBackToScene final : public Component {
 public:
  struct Setup {
    /// When given it holds over `target_scene`.
    std::string sceneName;
    Scenes target_scene = Scenes::None;
  };
  explicit SwitchBackToScene(Setup setup) : _setup(std::move(setup)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnKeyPressed(Platform::Key key);

  Setup _setup;
};

}  // namespace Lumo::inline SceneManagement
