/*
 * Sets up the sun and the main camera of a showroom. `AddShowroomCamera` passes the wanted angle
 * on to `KeepWidthInView`, which fits the camera's field of view to the screen's shape in each
 * frame.
 */
#include "content/menu/showroom.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace Content {
namespace {

class KeepWidthInView final : public Component {
 public:
  explicit KeepWidthInView(float fieldOfView) : _halfHeight(std::tan(Radians(fieldOfView / 2.f))) {}

 private:
  static constexpr float kAspect = 16.f / 9.f;

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    Camera& camera = *gameObject.Get<Camera>();
    // What is seen grows with the tangent, not with the angle, so the tangent is scaled. At 4:3
    // the factor is 1.333 and 40 degrees become 51.8; from 16:9 on it stays 1.
    camera.fieldOfView = 2.f * Degrees(std::atan(_halfHeight * std::max(1.f, kAspect / camera.Aspect())));
  }

  float _halfHeight;
};

}  // namespace

GameObject& AddShowroomCamera(Vec3 position, Vec3 lookAt, float fieldOfView) {
  constexpr Vec3 kSunAngles{42.f, 205.f, 0.f};
  GameObject::Create("Sun").Add<Light>().transform.SetEulerAngles(kSunAngles);

  GameObject& object = GameObject::Create("Main Camera");
  object.transform.SetPosition(position).LookAt(lookAt);
  Camera& camera = object.Add<Camera>();
  camera.nearClipPlane = 2.f;
  camera.farClipPlane = 200.f;
  // Added after the `Camera`, which it dereferences as soon as it is enabled.
  object.Add<KeepWidthInView>(fieldOfView);
  return object;
}

}  // namespace Content
