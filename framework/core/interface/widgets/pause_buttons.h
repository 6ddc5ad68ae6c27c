/*
 * Both buttons pass a click on to PauseManager: one sets the state fixed in its setup, so repeated
 * clicks change nothing more, while the other flips the current state.
 */
#pragma once

#include "framework/core/events/pause_manager.h"
#include "framework/core/interface/widgets/click_handlers.h"

namespace Lumo {

class PauseButton final : public ButtonClickHandler {
 public:
  struct Setup {
    /// False for a button that resumes.
    bool pause = false;
  };
  explicit PauseButton(Setup setup) : _setup(setup) {}

  void OnButtonClick() override { PauseManager::SetPause(_setup.pause); }

 private:
  Setup _setup;
};

class PauseToggleButton final : public ButtonClickHandler {
 public:
  void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace Lumo
