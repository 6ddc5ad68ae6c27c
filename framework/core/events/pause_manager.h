#pragma once

#include "framework/core/events/safe_event.h"

/// The global pause: time stands still and sound is held.
namespace Lumo::PauseManager {

inline SafeEvent<bool> OnPause;

/// While the game has paused itself, coming back from the background does not resume it.
void SetPause(bool pause);
void TogglePause();
bool IsPaused();

/// Load-time hook: from now on going to the background pauses the game.
void StaticAwake();
void OnApplicationPause(bool appPause);

}  // namespace Lumo::PauseManager
