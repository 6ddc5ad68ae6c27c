#include "engine/render/gl/sky_painter.h"

#include "engine/render/gl/scene_uniforms.h"

namespace Gl {
namespace {

// The whole screen, so that what the meshes leave needs no clearing first. Below the sky's start it is the horizon's
// colour, as a clear would be.
constexpr std::string_view kVertexShader = R"(
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
out vec4 pixel;

void main() { pixel = vec4(SkyAt(gl_FragCoord.y), 1.0); }
)";

}  // namespace

SkyPainter::SkyPainter(Device& device) : _device(device), _program(kVertexShader, kFragmentShader) {}

void SkyPainter::Paint() {
  _program.Use();
  _device.SetBlend(Blend::Opaque);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_noVertices);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  _device.CountCall(2);
}

}  // namespace Gl
