#pragma once

#include <string_view>

#include "game/shell/progress/mission.h"
#include "tools/playtest/player.h"

/// For a run's `prepare`: past the tutorial, and no taxi ride leads onto the highway.
void StayInCity(Player::Setup& setup);

/// Waits until the scene is in full view, closing the rate dialog if that comes first.
void ArriveAt(Player& child, std::string_view scene);

/// From the board through the start panel into the garage.
void ChooseMission(Player& child, MissionType type);
/// From the start of the application, the main menu or free driving, through the board and the garage. It ends with
/// the mission's scene in full view. The tutorial must be done.
void StartMission(Player& child, MissionType type);

// The two legs of a taxi ride, in the city or on the highway. The first ends when the wheel is given back, the second
// when the mission-complete panel is open.
void PickUpPassenger(Player& child);
void DropOffPassenger(Player& child);
inline void RideTaxi(Player& child) {
  PickUpPassenger(child);
  DropOffPassenger(child);
}

bool IsCompletePanelOpen();
bool IsFailedWindowOpen();
inline bool IsResultOpen() { return IsCompletePanelOpen() || IsFailedWindowOpen(); }
/// Closes whichever is open and waits until the screen has cleared.
void CloseResult(Player& child);
/// Waits until the board can be tapped again.
void ExpectNextOffer(Player& child);
