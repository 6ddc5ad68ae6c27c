#pragma once

#include <string_view>

#include "tools/playtest/player.h"

/// Waits for the main menu, presses its play button and waits until the game is in full view.
void PressPlay(Player& child);

/// Waits until the garage is open and its tour, if there is one, is over.
void WaitForGarage(Player& child);
/// Swipes from car to car in the garage, up to the one of that name.
void ChooseCar(Player& child, std::string_view name);
/// Drives out of the garage with the car in focus, and waits until the game is in full view.
void LeaveGarage(Player& child);
