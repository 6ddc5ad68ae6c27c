#pragma once

#include "content/city/city_map.h"
#include "engine/scene/game_object.h"

class HouseWithFire;
class Road;

namespace Content::Fire {

/// The house that suits the lot's district, with its windows, their gauges and its smoke.
HouseWithFire& AddHouse(GameObject& parent, const Lot& lot, Ref<Road> road);

}  // namespace Content::Fire
