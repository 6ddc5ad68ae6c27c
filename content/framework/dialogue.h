#pragma once

#include <string>

#include "content/interface/widget.h"
#include "framework/core/interface/dialogues/dialogue_panel.h"

namespace Content::Ui {

/// The look of a dialogue: a board with a ribbon and a close button, over the dusk.
///
///     const Dialogue settings = AddDialogue(screen, "Settings", "Settings", {640, 400});
///     RoundButton(settings.board, ...);
///     gear.OnClick({settings.panel, &Lumo::DialoguePanel::TogglePannel});
struct Dialogue {
  /// Where its contents go. The title is the label "Title/Text".
  Widget board;
  Ref<Lumo::DialoguePanel> panel;
};

Dialogue AddDialogue(Widget screen, std::string name, std::string title, Vec2 size);

}  // namespace Content::Ui
