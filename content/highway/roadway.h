#pragma once

#include "content/models/kit/model.h"

// The road and what belongs to it. A row is centred on the origin and as long as a tile of the city.
namespace Content::Highway {

/// Three lanes with their markings.
Model LanesRow();
/// The eastern kerb with its rail.
Model VergeRow();
/// The eastern verge where a street of the city joins.
Model JunctionRow();
/// The eastern verge where a taxi can stop, with a shelter for its passenger.
Model LayByRow();
/// Stands on the eastern verge of a row that crosses water.
Model BridgeArch();

/// A green board with a road that runs into the distance, facing +z.
Model HighwaySign();
/// A blue board with houses and an arrow to the right, facing +z.
Model TownSign();

/// The foot of a boom, and its arm, which reaches along +x from a hinge at that height.
Model BoomPost();
Model BoomArm();
inline constexpr float kBoomHingeHeight = 1.2f;

}  // namespace Content::Highway
