#pragma once

#include "content/models/kit/kit.h"

// The sights of the town that the main menu shows too.
namespace Content::Landmarks {

Model ClockTower();
Model BigWheelStand();
/// The turning wheel for a stand at the plot's origin.
void AddBigWheel(GameObject& plot);

}  // namespace Content::Landmarks
