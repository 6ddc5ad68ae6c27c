#pragma once

#include "engine/scene/event.h"

/// Signs in to the device's game services. Nothing in the game asks for that.
namespace Lumo::GameServices::AuthManager {

/// With whether the player is now signed in.
inline Event<bool> OnAuthenticated;
inline bool debug_mode = false;
inline bool authenticate_on_start = false;

/// Signs in if `authenticate_on_start` says so.
void Activate();
void Authenticate();
bool IsAuthenticated();
/// The device's own settings are the only way to sign out.
inline void SignOut() {}

void SetAuthenticateOnStart(bool authenticate);
/// What is stored.
bool GetAuthenticateOnStart();

}  // namespace Lumo::GameServices::AuthManager
