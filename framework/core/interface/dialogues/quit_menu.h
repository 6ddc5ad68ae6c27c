#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/events.h"

namespace Lumo {

class WarningPanel;

/// Asks before quitting when the back key is pressed.
class QuitMenu final : public Component {
 public:
  struct Setup {
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
  };
  explicit QuitMenu(Setup setup) : _setup(std::move(setup)) {}

  /// Closes the question when it is already on screen.
  void ShowQuitDialogue();
  /// Acts only for the back key.
  void ShowQuitDialogue(Platform::Key key);
  void HideDialogue();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Action<Platform::Key> KeyHandler();

  Setup _setup;
  Ref<WarningPanel> _panel;
};

}  // namespace Lumo
