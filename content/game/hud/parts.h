#pragma once

#include <functional>

#include "content/game/game_cast.h"
#include "content/interface/kit.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/scenes/back_key.h"

/// The pieces of the heads-up display. Each fills in its own share of the manager's setup.
namespace Content::Hud {

using Parts = UIManager::Setup;

// Along the edges of the screen.
void AddBoard(Ui::Widget edges, Parts& parts);
void AddSpeedometer(Ui::Widget edges, Parts& parts);
void AddTimer(Ui::Widget edges, Parts& parts);
void AddWaterGauge(Ui::Widget edges, Parts& parts);
void AddBagCounter(Ui::Widget edges, Parts& parts);

// Over everything. Each answers with the window and the button that closes it, for the back key.
BackKey::Way AddStartPanel(Ui::Widget screen, Ref<UIManager> hud, Parts& parts);
BackKey::Way AddFailedWindow(Ui::Widget screen, Ref<UIManager> hud, Parts& parts);
BackKey::Way AddPauseMenu(Ui::Widget screen, Ref<UIManager> hud, Parts& parts);

/// The middle of the board's first panel, from the upper left corner.
inline constexpr Vec2 kFirstPanelPlace{106.f, -100.f};

/// A click that calls the manager, which need not be there yet.
inline Action<> Calling(Ref<UIManager> hud, void (UIManager::*method)()) {
  return [hud, method] { ((*hud).*method)(); };
}

/// Shows only that child of its object whose name `choose` answers with.
class Alternatives final : public Component {
 public:
  explicit Alternatives(std::function<std::string()> choose) : _choose(std::move(choose)) {}

 private:
  void LateUpdate() override {
    const std::string chosen = _choose();
    for (Transform* child : transform.Children()) child->gameObject.SetActive(child->gameObject.Name() == chosen);
  }

  std::function<std::string()> _choose;
};

}  // namespace Content::Hud
