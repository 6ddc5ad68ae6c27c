#pragma once

#include "engine/scene/template.h"

class FireMissionController;

namespace Content::Fire {

/// An animal for a window. Clones that follow each other are of different kinds.
Template AnimalTemplate();
/// The team's mascot, who turns up on the pavement at every fire and follows the rescue with all his heart.
GameObject& AddMascot(GameObject& parent, Ref<FireMissionController> rescue);

}  // namespace Content::Fire
