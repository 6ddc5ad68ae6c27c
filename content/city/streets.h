#pragma once

#include "content/city/city_map.h"
#include "content/models/kit/model.h"

namespace Content {

// Each is centred on its tile.

/// Asphalt, markings, kerbs and pavements.
Model StreetSurface(const CityTile& tile);
/// The lamps, trees and benches on the pavements.
Model StreetFurniture(const CityTile& tile);
/// What the lamps throw on the ground at night.
Model StreetLight(const CityTile& tile);

/// Closes a street that runs along z.
Model BarrierModel();

}  // namespace Content
