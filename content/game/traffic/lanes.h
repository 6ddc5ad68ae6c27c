#pragma once

#include "content/city/city_map.h"

class GameObject;

namespace Content {

/// The traffic keeps a little to the kerb, which leaves the middle of the street free for the player.
inline constexpr float kTrafficLaneOffset = kLaneOffset + 0.15f;
/// Six units a second, for every vehicle everywhere: none has to creep along behind a slower one.
inline constexpr int kTrafficSpeedKph = 300;

/// Whether a vehicle may appear on the tile: nothing does on a turning or next to one, where it would land on the
/// player's bonnet.
bool TakesNewVehicles(const CityTile& tile);

/// Lays the traffic's sections, connections and signals over the city map.
void BuildTrafficGraph(GameObject& parent);

}  // namespace Content
