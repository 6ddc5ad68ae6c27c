#include "tools/playtest/skills/highway.h"

#include "tools/bench/place.h"

namespace {

/// The whole stay in traffic, with the saucer, and the way back into the city.
const Place highway("highway", {.prepare = RideUnderSaucer, .reach = PickUpOnHighway, .play = DriveBackToCity});

}  // namespace
