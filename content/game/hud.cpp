/*
 * Adds a UIManager to the screen, set up with just the coins panel.
 */
#include "content/game/builders.h"
#include "game/shell/hud/ui_manager.h"

namespace Content {

void BuildHud(GameCast& cast) { cast.screen.AddAs(cast.uiManager, UIManager::Setup{.coinsPanel = cast.coinsPanel}); }

}  // namespace Content
