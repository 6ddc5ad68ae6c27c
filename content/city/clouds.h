#pragma once

#include "engine/scene/game_object.h"

namespace Content {

/// A ring of clouds and balloons that drifts round the main camera, just above the bent world's horizon.
void AddClouds(GameObject& parent);

}  // namespace Content
