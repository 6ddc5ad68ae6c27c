#pragma once

#include "engine/scene/template.h"

class SteamParticleController;

namespace Content::Fire {

/// The flames in one window.
Template FlamesTemplate();
/// Inactive. A column that shows the way from afar.
GameObject& AddRoofSmoke(GameObject& house, Vec3 place);
SteamParticleController& AddSteam(GameObject& parent);
/// Inactive. It bursts a little above its origin, which is put on a sill or at an animal's feet.
GameObject& AddStarBurst(GameObject& parent);

}  // namespace Content::Fire
