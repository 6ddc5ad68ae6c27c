#pragma once

#include "content/models/kit/model.h"

// The flying saucer, centred on its rim. Its pilot looks along -z, at the player.
namespace Content::Highway {

Model SaucerHull();
/// Spins about y.
Model SaucerLights();
Model SaucerPilot();
/// From the origin down to y = -1, to be stretched.
Model SaucerBeam();

}  // namespace Content::Highway
