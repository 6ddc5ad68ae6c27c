#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

/// Looks along its object's +z and fills the screen.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; the z of either is the
/// distance in front of the camera. The conversions know nothing of the world bend.
class Camera final : public Component {
 public:
  enum class Background {
    /// `backgroundColor` at the top of the screen, paling to the fog's colour below.
    Sky,
    /// Plain `backgroundColor`.
    Solid,
    /// What the cameras before it drew.
    Keep,
  };

  Camera();

  /// The oldest working camera with `isMain`. It is found even before it has woken.
  static Ref<Camera> Main();
  /// The enabled cameras of active objects, in drawing order.
  static std::vector<Camera*> All();

  float Aspect() const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  /// It starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  /// From the world to clip space. The object's scale plays no part.
  Mat4 ViewProjection() const;

  /// Vertical, in degrees.
  float fieldOfView = 60.f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  bool orthographic = false;
  /// Half the height of an orthographic view.
  float orthographicSize = 5.f;
  Background background = Background::Sky;
  Color backgroundColor = Color::Hex(0x8FD8FF);
  /// Higher ones are drawn later, over the others.
  float depth = 0.f;
  /// A bit for each layer that it sees.
  std::uint32_t cullingMask = ~0u;
  bool isMain = true;

 private:
  /// Half the view's width and height at a distance.
  Vec2 HalfExtent(float distance) const;
};
