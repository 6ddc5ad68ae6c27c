#pragma once

#include "game/shell/menu/main_menu_controller.h"

namespace Content {

/// Builds the main menu's interface and, with that added to `menu`, its controller.
void BuildMenuScreen(MainMenuController::Setup menu);

}  // namespace Content
