#pragma once

#include "engine/scene/game_object.h"

namespace Content {

/// All of the city that is only seen. Its meshes are made by the first call and shared by later ones.
GameObject& BuildScenery(GameObject& parent);

/// An inactive object that lights the windows and the street lamps while it is active.
GameObject& BuildNightLights(GameObject& parent);

}  // namespace Content
