#include "content/content.h"

#include "content/tuning.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace Content {

void Install([[maybe_unused]] const Tuning& tuning) {
  // The application starts with the scene that is registered first.
  SceneManager::Register("InitScene", [] { GameObject::Create("Camera").Add<Camera>(); });
}

}  // namespace Content
