/*
 * Puts a backdrop and a board under one group, both hidden at first, and gives them to a
 * DialoguePanel that shows and hides them.
 */
#include "content/framework/dialogue.h"

#include "content/interface/kit.h"

namespace Content::Ui {

Dialogue AddDialogue(Widget screen, std::string name, std::string title, Vec2 size) {
  constexpr float kRibbonShare = 0.7f;
  // The close button's rim sticks out at the side.
  constexpr float kOverhang = 40.f;
  const Widget root = Group(screen, std::move(name)).KeepingHeightShare(size.x + kOverhang);
  const Widget backdrop = Backdrop(root, "Backdrop").Hidden();
  const Widget board = Panel(root, "Board", size).Hidden();
  Ribbon(board, "Title", std::move(title), size.x * kRibbonShare);

  const Ref panel = root.Add<Lumo::DialoguePanel>(Lumo::DialoguePanel::Setup{.pannel = board, .blocker = backdrop});
  // Captures the Ref by value, since the local is gone by the time of a click.
  CloseButton(board).OnClick([panel] { panel->ShowPannel(false, true); });
  return {board, panel};
}

}  // namespace Content::Ui
