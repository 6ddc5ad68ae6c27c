#pragma once

#include "engine/scene/game_object.h"

class FireHose;

namespace Content::Fire {

/// Inactive, with its steam beside it. Its jet ends on its origin; the nozzle hangs below that, to the left.
FireHose& AddHose(GameObject& parent, Ref<Transform> camera);

}  // namespace Content::Fire
