/*
 * Plays one junction turn by sending the car and the camera along a pair of Bezier paths. Move
 * sets this object on the road, picks a fitting item, starts both paths from where the car and the
 * camera are now, and keeps the camera path's end on the camera controller's transform. The car
 * path's end just unhooks its handler, while the camera path's end gives the camera back and
 * deactivates this object.
 */
#include "game/driving/paths/turn_path.h"

#include "engine/render/camera.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/paths/bezier_path.h"
#include "game/driving/roads/road.h"
#include "game/driving/utility/extensions.h"

namespace {
// The camera takes a little longer than the car, and its path's end keeps moving for longer still.
constexpr float kCameraTimeFactor = 1.1f;
constexpr float kFollowTimeFactor = 1.2f;
}  // namespace

float TurnPath::Move(CarController& carController, Direction prevDir, bool turnRight, const Road& road,
                     Vec3 /*destination*/, float carMovingSpeed) {
  const auto heading = std::ranges::find(_setup.angleParams, prevDir, &AngleParams::direction);
  if (heading == _setup.angleParams.end()) throw std::invalid_argument("The turn path has no angle for this heading.");
  transform.SetPosition(road.transform.Position()).SetEulerAngles(kUp * static_cast<float>(heading->angle));
  Log::Info("<color=red>-----carMovingSpeed </color>{}", carMovingSpeed);
  CameraController::instance->SetCameraMode(CameraMode::None);

  std::vector<Ref<TurnPathItem>> fitting = _setup.turnPathItems;
  std::erase_if(fitting, [=](Ref<TurnPathItem> item) {
    // The range is open below and closed above, so with items for 0 to 0.5 and 0.5 to 1, a speed
    // of 0.5 fits the first alone.
    return item->isRight != turnRight || carMovingSpeed <= item->minSpeed || carMovingSpeed > item->maxSpeed;
  });
  _turnPathItem = Extensions::RandomOne(fitting);
  const TurnPathItem& item = *_turnPathItem;
  item.gameObject.SetActive(true);

  Transform& car = carController.transform;
  Transform& camera = Camera::Main()->transform;
  _camera = camera;
  // The rest pose has to be read before the path moves the camera, because HandCameraToItsRig
  // works the rig's pose out from it.
  _cameraRestPosition = camera.LocalPosition();
  _cameraRestRotation = camera.LocalRotation();
  item.carPath->GetFirstPoint().transform.SetPosition(car.Position());
  item.camPath->GetFirstPoint().transform.SetPosition(camera.Position()).SetRotation(camera.Rotation());
  item.carPath->Init(car, Zel_MovementType::LerpWithFixedDistances).PlayPath(item.duration);
  item.camPath->Init(camera, Zel_MovementType::LerpWithFixedDistances).PlayPath(item.duration * kCameraTimeFactor);
  item.camPath->SetLookAtTarget(car);
  item.carPath->OnCompleted.Add({this, &TurnPath::CarPath_OnCompleted});
  item.camPath->OnCompleted.Add({this, &TurnPath::CamPath_OnCompleted});
  // For a duration of 2 the car path takes 2 seconds, the camera path 2.2 and this following 2.4,
  // so the end point is still being updated when the camera gets there.
  StartRoutine(IeFollowLastPoint(item.duration * kFollowTimeFactor, CameraController::instance->GetTransformRef(),
                                 item.camPath->GetLastPoint().transform));
  return item.duration;
}

Routine TurnPath::IeFollowLastPoint(float time, Ref<Transform> target, Ref<Transform> lastPoint) {
  do {
    lastPoint->SetPosition(target->Position()).SetRotation(target->Rotation());
    time -= Time::Delta();
    co_await NextFrame();
  } while (time > 0.f);
}

void TurnPath::CarPath_OnCompleted() {
  _turnPathItem->carPath->OnCompleted.Remove({this, &TurnPath::CarPath_OnCompleted});
}

void TurnPath::CamPath_OnCompleted() {
  _turnPathItem->camPath->OnCompleted.Remove({this, &TurnPath::CamPath_OnCompleted});
  HandCameraToItsRig();
  CameraController::instance->SmoothRotateToWanted();
  CameraController::instance->ResetToPreviousCameraMode();
  Log::Info("<color=red>CamPath_OnCompleted</color>");
  gameObject.SetActive(false);
}

void TurnPath::HandCameraToItsRig() {
  // The path moved the camera itself while its rig stood still. Left so, it would stay off its rig by the whole turn.
  Transform* rig = _camera ? _camera->Parent() : nullptr;
  if (!rig) return;
  // A child's world rotation is its parent's times its own local one, so multiplying by the
  // inverse of the rest rotation leaves the rig's. For a unit quaternion the conjugate is that
  // inverse.
  const Quat rotation = _camera->Rotation() * glm::conjugate(_cameraRestRotation);
  rig->SetRotation(rotation).SetPosition(_camera->Position() - rotation * _cameraRestPosition);
  _camera->SetLocalPosition(_cameraRestPosition).SetLocalRotation(_cameraRestRotation);
}
