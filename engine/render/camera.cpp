/*
 * Lists the cameras and converts points between world, viewport and screen. The conversions and
 * the projection all take the size of the view from HalfExtent, so what is drawn and what is
 * picked agree. Viewport points run from 0 to 1 across the view, with the distance along the view
 * direction in z.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/screen.h"

namespace {

/// Oldest first.
std::vector<Ref<Camera>> cameras;

bool IsWorking(const Camera& camera) {
  return camera.Enabled() && camera.gameObject.ActiveInHierarchy() && !camera.gameObject.IsDoomed();
}

}  // namespace

Camera::Camera() {
  // Cameras that are gone are cleared out when a new one is made; until then the loops below skip
  // them.
  std::erase(cameras, nullptr);
  cameras.push_back(this);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera> camera : cameras) {
    if (camera && camera->isMain && IsWorking(*camera)) return camera;
  }
  return {};
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> working;
  for (const Ref<Camera> camera : cameras) {
    if (camera && IsWorking(*camera)) working.push_back(camera.Get());
  }
  // Stable, so cameras of equal depth stay in order of creation.
  std::ranges::stable_sort(working, {}, &Camera::depth);
  return working;
}

float Camera::Aspect() const { return Screen::Aspect(); }

Vec2 Camera::HalfExtent(float distance) const {
  const float halfHeight = orthographic ? orthographicSize : std::tan(Radians(fieldOfView / 2.f)) * distance;
  return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = glm::conjugate(transform.Rotation()) * (world - transform.Position());
  const Vec2 extent = HalfExtent(local.z);
  // In perspective, a point level with the camera has a view of no size to be measured against.
  if (extent.y == 0.f) return kZero;
  // With a half width of 4, a point 2 to the right lands at 2 / 4 * 0.5 + 0.5 = 0.75.
  return {Vec2(local) / extent * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1.f); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 local((Vec2(viewport) * 2.f - 1.f) * HalfExtent(viewport.z), viewport.z);
  return transform.Position() + transform.Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({ScreenToViewportPoint(screen), screen.z});
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const { return screen / Screen::Size(); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec2 offCentre = ScreenToViewportPoint(screen) * 2.f - 1.f;
  // The half extent at distance 1 is the slope of the view's edge, so this points through the
  // given pixel.
  const Vec3 direction = orthographic ? kForward : Normalized(Vec3(offCentre * HalfExtent(1.f), 1.f));
  return {ScreenToWorldPoint({screen, nearClipPlane}), transform.Rotation() * direction};
}

Mat4 Camera::ViewProjection() const {
  // A frustum is described by its edges on the near plane.
  const Vec2 extent = HalfExtent(nearClipPlane);
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-extent.x, extent.x, -extent.y, extent.y, nearClipPlane, farClipPlane)
                   : glm::frustumLH_NO(-extent.x, extent.x, -extent.y, extent.y, nearClipPlane, farClipPlane);
  // The view matrix undoes the camera's pose: it moves by the negated position, turned back, and
  // leaves the camera's scale out.
  const Quat unturn = glm::conjugate(transform.Rotation());
  return projection * Compose(unturn * -transform.Position(), unturn, kOne);
}
