#pragma once

#include <memory>

#include "framework/core/interface/dialogues/dialogue_panel.h"
#include "framework/core/scenes/offers/sleepless_scene_base_offer.h"
#include "platform/events.h"

namespace Lumo {

/// The dialogue that is open while the game is paused. Disabling it ends the pause.
class PausePanel : public DialoguePanel {
 public:
  struct Setup {
    DialoguePanel::Setup dialogue;
    /// Whether the back key toggles the pause.
    bool show_on_esc = true;
    /// When false, the game is still paused on coming back from the background.
    bool ignore_application_pause = true;
  };
  explicit PausePanel(Setup setup) : DialoguePanel(setup.dialogue), _setup(setup) {}

  void IgnoreApplicationPause(bool param) { _setup.ignore_application_pause = param; }
  void ShowPannel(bool param, bool use_tween) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnBlockerClick() override;

 private:
  void OnPause(bool pause);
  void KeyListener_OnKeyPressed(Platform::Key key);

  Setup _setup;
  std::shared_ptr<SleeplessSceneBaseOffer> _sleeplessScene;
};

}  // namespace Lumo
