#pragma once

#include "tools/playtest/skills/driving.h"

/// Whether the car is in the highway's drive mode, from the top of the ramp to the city's street.
bool IsCarOnHighway();

/// A side for `Manner`: the lane with the longest free way ahead. It heeds the traffic, and the `wish` where there is
/// room; in the city it keeps to the middle.
float FreeLane(std::optional<float> wish = std::nullopt);

/// Drives on, round the traffic, until the car is back in the city.
void DriveBackToCity(Player& child);
