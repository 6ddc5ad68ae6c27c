#include "framework/core/interface/dialogues/quit_menu.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "framework/core/events/key_listener.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/services/localization/localization_manager.h"

namespace Lumo {

void QuitMenu::ShowQuitDialogue() {
  if (_panel) return _panel->HideMessage();
  const std::string question = LocalizationManager::GetString(_setup.localizationKey, _setup.defaultMessage);
  _panel = WarningPanel::Show(question, false, true)
               .OnAccept(&Application::Quit, false)
               .OnCancel(nullptr, true)
               .OnFadeClick(nullptr, true);
}

void QuitMenu::ShowQuitDialogue(Key key) {
  if (key == Key::Escape) ShowQuitDialogue();
}

void QuitMenu::HideDialogue() {
  if (const Ref<WarningPanel> open = std::exchange(_panel, {})) open->HideMessage();
}

void QuitMenu::OnEnable() { KeyListener::AddKey(Key::Escape, KeyHandler()); }

void QuitMenu::OnDisable() { KeyListener::OnKeyPressed.Remove(KeyHandler()); }

Action<Key> QuitMenu::KeyHandler() { return {this, static_cast<void (QuitMenu::*)(Key)>(&QuitMenu::ShowQuitDialogue)}; }

}  // namespace Lumo
