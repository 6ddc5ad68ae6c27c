/*
 * Aims the object at the camera's position; with no camera set, setting up logs an error and
 * updating leaves the object unturned.
 */
#include "game/driving/scenery/look_at_camera.h"

#include "engine/render/camera.h"

void LookAtCamera::InitComponent() {
  if (!cameraToLook) Log::Error("Camera reference not set to an instance of an object {}", gameObject.Name());
}

void LookAtCamera::UpdateComponent() {
  if (cameraToLook) transform.LookAt(cameraToLook->transform.Position());
}
