#pragma once

class GameObject;

namespace Content {

/// Makes the object a cloud that bursts once, with stars, when it is activated. `size` 1 suits a car.
void MakePuff(GameObject& object, float size);

}  // namespace Content
