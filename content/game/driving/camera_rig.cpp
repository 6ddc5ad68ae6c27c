/*
 * Builds the camera that follows the car, in three parts: a target point fixed to the car, a rig
 * that moves after it, and the camera itself as the rig's child. The car object and the rig must
 * already be in the cast; the target, the camera and the controller are entered into it here.
 */
#include "content/game/builders.h"
#include "content/game/driving/view.h"
#include "engine/render/camera.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/camera/camera_field_controller.h"
#include "game/driving/camera/camera_target.h"

namespace Content {

void BuildCameraRig(GameCast& cast) {
  // As the car's child the target turns with it. It is added first, so that the rig follows this frame's place.
  CameraTarget& target =
      cast.carObject.CreateChild("CameraTarget", View::kCityOffset).AddAs(cast.cameraTarget, cast.car);
  // Starts the rig at its target, so that the first frames do not sweep in from elsewhere. The
  // position is set first because the direction is worked out from it, and TransformPoint makes
  // the look offset a world point that allows for the car's heading.
  cast.cameraRig.transform.SetPosition(target.transform.Position())
      .LookAt(cast.carObject.transform.TransformPoint(View::kLookOffset));

  Camera& camera = cast.cameraRig.CreateChild("Main Camera").AddAs(cast.camera);
  camera.fieldOfView = View::kRestingField;
  camera.nearClipPlane = View::kNearPlane;
  camera.farClipPlane = View::kFarPlane;
  camera.gameObject.Add<CameraFieldController>(View::kWidestField);

  // City and highway share the far plane and the fog and differ only in the camera's offset. The
  // city offset is also where the target was created above, so the two agree from the start.
  cast.cameraRig.AddAs(cast.cameraController, CameraController::Setup{.carTransform = cast.carObject.transform,
                                                                      .cameraRef = camera,
                                                                      .cameraTarget = target,
                                                                      .cutsceneRotationDuration = 1.f,
                                                                      .cameraOffsetCity = View::kCityOffset,
                                                                      .cameraLookOffset = View::kLookOffset,
                                                                      .smoothTime = 0.2f,
                                                                      .farClipPlaneCity = View::kFarPlane,
                                                                      .fogStartCity = View::kFogStart,
                                                                      .fogEndCity = View::kFogEnd,
                                                                      .cameraOffsetHighway = View::kHighwayOffset,
                                                                      .farClipPlaneHighway = View::kFarPlane,
                                                                      .fogStartHighway = View::kFogStart,
                                                                      .fogEndHighway = View::kFogEnd});
}

}  // namespace Content
