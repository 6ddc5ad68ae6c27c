#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"

namespace Content {

/// A picture of the solid meshes on and below `object`, seen from the front and a little from the side and from above,
/// with an ink outline like the interface's. It fills `size` pixels as far as it can, and needs no graphics device.
Sprite Portrait(const GameObject& object, glm::ivec2 size);

}  // namespace Content
