#pragma once

#include "tools/playtest/skills/driving.h"

/// For a run's `prepare`: a child with savings, whose passenger waits on the highway. No set piece comes.
void RideFromHighway(Player::Setup& setup);
/// The same, but the saucer comes.
void RideUnderSaucer(Player::Setup& setup);
/// From the start of such a run until the passenger is aboard.
void PickUpOnHighway(Player& child);

/// Whether the car is in the highway's drive mode, from the top of the ramp to the city's street.
bool IsCarOnHighway();

/// A side for `Manner`: the lane with the longest free way ahead. In the city it keeps to the middle.
float FreeLane();

/// Drives on, round the traffic, until the car is back in the city.
void DriveBackToCity(Player& child);
