#pragma once

#include "engine/scene/game_object.h"
#include "game/driving/roads/grid.h"

class Road;

namespace Content {

/// What the rest of a scene needs of the city that was built in it.
struct City {
  Ref<Transform> roadsContainer;
  Grid<Ref<Road>> roads;
  Ref<Road> mostNRoad;
  Ref<Road> mostERoad;
  Ref<Road> mostSRoad;
  Ref<Road> mostWRoad;
  /// Everything that is only seen, the streets' surface included.
  Ref<GameObject> scenery;
  /// Inactive. While it is active the windows and lamps are lit.
  Ref<GameObject> windowsLights;
};

/// Builds the tiles and the scenery under `parent`, which must be at the origin. Meshes are made only the first time.
City BuildCity(GameObject& parent);

}  // namespace Content
