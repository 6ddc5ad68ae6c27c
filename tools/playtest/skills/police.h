#pragma once

#include "game/missions/flow/missions_controller.h"
#include "tools/playtest/player.h"

class Director;

bool IsMissionAt(MissionsController::State state);
/// The police cut-scene that is playing, if any.
Ref<Director> PlayingCutScene();

/// Each waits for a police cut-scene to begin, and ends with it. Watching takes pictures of its beginning, middle and
/// end.
void WatchCutScene(Player& child);
void SkipCutScene(Player& child);

/// Follows the arrow to the end of the patrol, and drives on until the criminals ram the car.
void PatrolUntilRammed(Player& child);
/// Follows the arrow at full speed; fails if the criminals get away.
void ChaseUntil(Player& child, std::string_view what, const Player::Condition& condition);
/// From the start scene of a police mission of any kind to the mission-complete panel, skipping both scenes.
void SolveCrime(Player& child);
