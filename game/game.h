#pragma once

namespace Game {

/// Registers the game's load-time hooks and scene offers. Call it once, before the application starts.
void InstallHooks();

}  // namespace Game
