#pragma once

class GameObject;

namespace Content::Highway {

/// What stands on both sides of one stretch of a segment, on a new child in the stretch's place.
GameObject& AddCountry(GameObject& parent, int segment, int stretch);

/// The stretch's road, on a new child in its place. Its renderer's bounds are exactly the stretch's length.
GameObject& AddRoad(GameObject& parent, int stretch);

/// The highway beside the city, with its two junctions. `parent` must be at the origin.
void AddTownRoad(GameObject& parent);

}  // namespace Content::Highway
