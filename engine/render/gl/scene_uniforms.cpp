/*
 * Packs a camera's view and lighting into one uniform buffer and gives shaders the matching
 * declaration. Set refills the buffer and binds it to point 0, so it has to run before the draws
 * that need the new values.
 */
#include "engine/render/gl/scene_uniforms.h"

#include "engine/render/screen.h"
#include "engine/render/view.h"

namespace Gl {
namespace {

// The members follow the std140 block in kSource in order and size. Each is a multiple of 16
// bytes, so no padding comes between them; change both together.
struct Block {
  Mat4 viewProjection;
  Vec4 eye;
  Vec4 bend;
  Vec4 fogPlane;
  Vec4 toSun;
  Vec4 sun;
  Vec4 fromAbove;
  Vec4 fromBelow;
  Color nightLights;
  Color horizon;
  Color zenith;
  Vec4 skyRamp;
};

}  // namespace

const std::string_view SceneUniforms::kSource = R"(
layout(std140) uniform Scene {
  mat4 viewProjection;
  vec4 eye;
  vec4 bend;      // The pivot's x and z, the flat radius, the curvature.
  vec4 fogPlane;  // Its product with a point is the fog there, before clamping.
  vec4 toSun;
  vec4 sun;
  vec4 fromAbove;
  vec4 fromBelow;
  vec4 nightLights;
  vec4 horizon;
  vec4 zenith;
  vec4 skyRamp;   // Slope and offset from a row of pixels to the height in the sky.
};

// The fog has this colour too, so that far things melt into exactly what is behind them.
vec3 SkyAt(float row) {
  float height = max(row * skyRamp.x + skyRamp.y, 0.0);
  return mix(horizon.rgb, zenith.rgb, height * height);
}
)";

void SceneUniforms::Set(const View& view, const Lighting& lighting) {
  // The height is 0 at kSkyStart and 1 at the top: on a screen of 1000 rows, row 725 gives 725 *
  // 0.001818 - 0.818 = 0.5, which squared is a quarter of the way to the zenith's colour.
  const float skySlope = 1.f / (1.f - kSkyStart);
  const Block block{
      .viewProjection = view.viewProjection,
      .eye = {view.eye, 1.f},
      .bend = {view.bend.pivot.x, view.bend.pivot.z, view.bend.flatRadius, view.bend.curvature},
      .fogPlane = {view.forward * lighting.fogSlope, view.Depth(kZero) * lighting.fogSlope + lighting.fogOffset},
      .toSun = {lighting.toSun, 0.f},
      .sun = {lighting.sun, 0.f},
      .fromAbove = {lighting.fromAbove, 0.f},
      .fromBelow = {lighting.fromBelow, 0.f},
      .nightLights = lighting.nightLights,
      .horizon = lighting.horizon,
      .zenith = lighting.zenith,
      .skyRamp = {skySlope / Screen::Size().y, -kSkyStart * skySlope, 0.f, 0.f}};
  Upload(GL_UNIFORM_BUFFER, _buffer, std::span(&block, 1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, _buffer);
}

}  // namespace Gl
