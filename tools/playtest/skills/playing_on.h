#pragma once

#include "game/shell/progress/mission.h"
#include "tools/playtest/player.h"

// The ordinary player, who looks at the screen and does the next sensible thing, whatever happened before.

/// Plays until the condition holds, or answers false after about that time. At the board it chooses `wish`; a mission
/// that is under way is played to its end, and one that fails is followed by another.
bool PlayOnAtMost(Player& child, float seconds, MissionType wish, const Player::Condition& condition);

/// Sees through whatever is under way, and then wins a mission of that type. It ends with the result closed.
void WinMission(Player& child, MissionType type);
