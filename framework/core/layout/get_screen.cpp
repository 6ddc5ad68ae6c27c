/*
 * Derives the world box that an orthographic camera covers from its position and half extents, and
 * finds a camera for callers that have none.
 */
#include "framework/core/layout/get_screen.h"

namespace Lumo::GetScreen {
namespace {

// orthographicSize is half the view's height: size 5 at aspect 1.6 gives half extents of 8 by 5.
Vec3 HalfView(const Camera& camera) { return Vec3(camera.Aspect(), 1.f, 0.f) * camera.orthographicSize; }

}  // namespace

// Null when there is no camera at all, so a caller that dereferences the result needs one to
// exist.
Ref<Camera> FindCamera() {
  if (const Ref<Camera> main = Camera::Main()) return main;
  const std::vector<Camera*> cameras = Camera::All();
  for (Camera* camera : cameras) {
    if (camera->gameObject.Name() == "Main Camera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Vec3 MinWorld(const Camera& camera) { return camera.transform.Position() - HalfView(camera); }

Vec3 MaxWorld(const Camera& camera) { return camera.transform.Position() + HalfView(camera); }

}  // namespace Lumo::GetScreen
