/*
 * Hangs a camera under the given place, switched off and not the main one; Accompany later turns
 * it on along with a scene's stage.
 */
#include "content/game/driving/view.h"
#include "content/police/scenes/scenes.h"
#include "engine/render/camera.h"

namespace Content::Police {

Venue BuildVenue(GameObject& place) {
  Camera& camera = place.CreateChild("Camera").Add<Camera>();
  camera.gameObject.SetActive(false);
  camera.isMain = false;
  camera.depth = 1.f;
  camera.fieldOfView = 32.f;
  camera.nearClipPlane = 1.5f;
  camera.farClipPlane = View::kFarPlane;
  return {place, camera};
}

}  // namespace Content::Police
