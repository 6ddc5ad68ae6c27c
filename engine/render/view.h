#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/color.h"
#include "engine/render/frustum.h"
#include "engine/render/world_bend.h"

class Camera;
class Renderer;

/// What one camera has before it at this moment.
struct View {
  explicit View(const Camera& camera);

  /// Whether the renderer is on a layer of the camera's and, as it is drawn, in its frustum.
  bool Sees(const Renderer& renderer) const;
  /// The distance in front of the camera.
  float Depth(Vec3 point) const { return Dot(point - eye, forward); }
  /// The direction in which a point comes nearer without moving on the screen.
  Vec3 Towards(Vec3 point) const { return orthographic ? -forward : Normalized(eye - point); }
  /// The nearest and the farthest.
  std::pair<float, float> DepthRange(const Bounds& bounds) const {
    const float middle = Depth(bounds.Centre());
    const float reach = Dot(bounds.Size(), glm::abs(forward)) * 0.5f;
    return {middle - reach, middle + reach};
  }

  Mat4 viewProjection;
  Frustum frustum;
  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  bool orthographic;
  std::uint32_t cullingMask;
  Bend bend;
};

/// The light and the air of one camera's picture, in the terms of the shaders.
struct Lighting {
  explicit Lighting(const Camera& camera);

  /// From 0 in clear air to 1 where nothing is left to see.
  float FogAt(float depth) const { return Clamp01(depth * fogSlope + fogOffset); }
  /// What falls on level ground; white on a sunny day.
  Color OnGround() const;

  Vec3 toSun;
  Vec3 sun;
  Vec3 fromAbove;
  Vec3 fromBelow;
  /// The alpha is how far they are on.
  Color nightLights;
  Color horizon;
  Color zenith;
  float fogSlope = 0.f;
  float fogOffset = 0.f;
};
