#pragma once

#include <string>

namespace Platform {

/// Shows `message` in a box of its own and waits until the player closes it; for a failure that keeps the game from
/// starting at all, which a game started from a menu could otherwise only write where nobody looks. Needs no window.
/// Without a display it returns at once.
void ShowError(const std::string& title, const std::string& message);

}  // namespace Platform
