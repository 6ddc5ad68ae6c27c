#pragma once

#include "engine/scene/game_object.h"

namespace Content {

/// The camera and the light of a set that is seen from +z, where models have their fronts: +x is to the left there.
/// `fieldOfView` holds for 16:9 and wider; a narrower screen sees more above and below instead of less at the sides.
GameObject& AddShowroomCamera(Vec3 position, Vec3 lookAt, float fieldOfView);

}  // namespace Content
