/*
 * Draws batches of mesh copies with instancing, lighting them per vertex and leaving texture,
 * blending and the mixing in of fog to the pixels. `Begin` uploads the instances and has to come
 * before `Paint`, whose batches refer to them by index. `Paint` picks a shader variant, sets the
 * device's state, fetches or makes the mesh's buffers and points the instance inputs at the
 * batch's first copy. Each mesh has its own vertex array, while one instance buffer serves them
 * all.
 */
#include "engine/render/gl/mesh_painter.h"

#include <fmt/core.h>

namespace Gl {
namespace {

// A software rasteriser pays for every step at every pixel, so all that can be is done per vertex.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 finish;  // Glow, night glow, gloss.
layout(location = 4) in vec2 uv;
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec3 emission;

uniform vec4 textureMapping;
uniform vec2 switches;  // Lit, bent.

out vec3 shade;
out float opacity;
out float fog;
out vec2 place;

vec3 Lit(vec3 paint, vec3 world) {
  vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
  vec3 facing = normalize(vec4(normal / max(squaredScale, 1e-12), 0.0) * rows);
  vec3 toEye = normalize(eye.xyz - world);
  float sunward = dot(facing, toSun.xyz);
  float eyeward = clamp(dot(facing, toEye), 0.0, 1.0);

  // The sun wraps a little way round, and a faint light from the camera keeps the shaded sides cheerful.
  float sunlit = max(sunward * 0.85 + 0.15, 0.0);
  vec3 light = mix(fromBelow.rgb, fromAbove.rgb, facing.y * 0.5 + 0.5) + fromAbove.rgb * (0.16 * eyeward) +
               sun.rgb * sunlit;
  // Shade deepens a colour, as a painter would, where mere darkening would turn it to mud.
  vec3 hue = paint / max(max(paint.r, paint.g), max(paint.b, 0.01));
  light *= mix(vec3(1.0), hue, 0.4 * max(0.8 - sunlit, 0.0));

  float glint = max(2.0 * sunward * eyeward - dot(toSun.xyz, toEye), 0.0);
  glint *= glint;
  glint *= glint;
  float rim = (1.0 - eyeward) * (1.0 - eyeward) * (1.0 - eyeward);
  vec3 sheen = sun.rgb * (0.8 * glint * glint) + fromAbove.rgb * (0.35 * rim);
  return paint * light + sheen * finish.z;
}

void main() {
  vec3 world = vec4(position, 1.0) * rows;
  vec4 paint = color * tint;
  vec3 shown = mix(paint.rgb, Lit(paint.rgb, world), switches.x * (1.0 - finish.x));
  shown = mix(shown, nightLights.rgb, nightLights.a * finish.y) + emission;

  float beyond = max(distance(world.xz, bend.xy) - bend.z, 0.0);
  world.y -= bend.w * beyond * beyond * switches.y;
  gl_Position = viewProjection * vec4(world, 1.0);
  shade = min(shown, 1.0);
  opacity = paint.a;
  fog = dot(fogPlane, vec4(world, 1.0));
  place = uv * textureMapping.xy + textureMapping.zw;
  place.y = 1.0 - place.y;
}
)";

// Opaque pixels fade into the sky's colour at their height on the screen, while blended ones fade
// to transparent, so that what lies behind them shows through. The words in capitals are constants
// that `ProgramFor` defines for each variant.
constexpr std::string_view kFragmentShader = R"(
in vec3 shade;
in float opacity;
in float fog;
in vec2 place;
uniform sampler2D picture;
out vec4 pixel;

void main() {
  pixel = vec4(shade, BLENDED ? opacity : 1.0);
  if (TEXTURED) pixel *= BLENDED ? texture(picture, place) : vec4(texture(picture, place).rgb, 1.0);
  if (FOGGED && BLENDED) pixel.a *= 1.0 - clamp(fog, 0.0, 1.0);
  if (FOGGED && !BLENDED) pixel.rgb = mix(pixel.rgb, SkyAt(gl_FragCoord.y), clamp(fog, 0.0, 1.0));
}
)";

// Has to match the locations in the vertex shader: the three rows take 5, 6 and 7, so the tint is
// 8 and the emission 9.
enum Location : GLuint { kPosition, kNormal, kColor, kFinish, kUv, kRows, kTint = kRows + 3, kEmission };

}  // namespace

MeshPainter::MeshPainter(Device& device) : _device(device) {
  // What a mesh without texture coordinates reads instead. It belongs to no vertex array, so it is set once.
  glVertexAttrib2f(kUv, 0.f, 0.f);
}

MeshPainter::MeshCopy::MeshCopy(const Mesh& mesh) {
  using Packed = Mesh::PackedVertex;
  // Bound first, because it records the index buffer, and for each input the buffer that is bound
  // when the input is fed. Binding `uvs` later thus leaves the earlier inputs on `vertices`.
  glBindVertexArray(layout);
  if (mesh.LongIndices().empty()) {
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.ShortIndices()), GL_STATIC_DRAW);
  } else {
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.LongIndices()), GL_STATIC_DRAW);
    indexType = GL_UNSIGNED_INT;
  }
  Upload(GL_ARRAY_BUFFER, vertices, std::span(mesh.Vertices()), GL_STATIC_DRAW);
  Feed<Packed>(kPosition, 3, GL_FLOAT, offsetof(Packed, position));
  // Bytes arrive as fractions, so 127 is read as 1.0. The shader takes three of the four
  // components and drops the last.
  Feed<Packed>(kNormal, 4, GL_BYTE, offsetof(Packed, normal));
  Feed<Packed>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
  Feed<Packed>(kFinish, 4, GL_UNSIGNED_BYTE, offsetof(Packed, finish));
  if (!mesh.TextureCoordinates().empty()) {
    Upload(GL_ARRAY_BUFFER, uvs, std::span(mesh.TextureCoordinates()), GL_STATIC_DRAW);
    Feed<Vec2>(kUv, 2, GL_FLOAT, 0);
  }
  // These inputs move on once per copy, not per vertex; `FeedInstances` sets their pointers.
  for (GLuint location = kRows; location <= kEmission; ++location) glVertexAttribDivisor(location, 1);
}

void MeshPainter::Begin(std::span<const MeshInstance> instances) {
  _meshes.DropUnused();
  Upload(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
}

const Program& MeshPainter::ProgramFor(const MeshState& state) {
  const bool blended = state.blend != Blend::Opaque;
  const bool textured = state.texture != nullptr;
  // One bit each: blended and fogged without a texture is 4 + 0 + 1 = 5, out of eight variants at
  // most. Alpha and additive blending share a program, since only `SetBlend` tells them apart.
  const int variant = 4 * blended + 2 * textured + state.fogged;
  if (!_programs.contains(variant)) {
    _programs.try_emplace(
        variant, kVertexShader, kFragmentShader,
        fmt::format("#define BLENDED {}\n#define TEXTURED {}\n#define FOGGED {}", blended, textured, state.fogged));
  }
  return _programs.at(variant);
}

void MeshPainter::FeedInstances(int first) {
  // OpenGL ES 3.0 has no draw call that starts at a given instance, so the pointers are moved
  // instead: a `first` of 10 starts ten whole records in. They are recorded in the bound vertex
  // array, so the mesh's layout has to be bound before this.
  const std::size_t start = static_cast<std::size_t>(first) * sizeof(MeshInstance);
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  for (GLuint row = 0; row < 3; ++row) Feed<MeshInstance>(kRows + row, 4, GL_FLOAT, start + row * sizeof(Vec4));
  Feed<MeshInstance>(kTint, 4, GL_FLOAT, start + offsetof(MeshInstance, color));
  Feed<MeshInstance>(kEmission, 3, GL_FLOAT, start + offsetof(MeshInstance, emission));
}

void MeshPainter::Paint(const Batch& batch) {
  const MeshState& state = batch.state;
  const Program& program = ProgramFor(state);
  program.Use();
  // Set for every batch, because batches that differ in shading or bend can share a program, which
  // keeps its last values.
  glUniform2f(program.Uniform("switches"), state.shading == Shading::Lit, state.bent);
  if (state.texture) {
    _device.Bind(*state.texture, GL_REPEAT);
    glUniform4fv(program.Uniform("textureMapping"), 1, &state.textureMapping.x);
  }
  _device.SetBlend(state.blend);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(state.writesDepth);
  Switch(GL_CULL_FACE, !state.twoSided);
  // Front faces wind clockwise. A mirroring matrix reverses that, and without this switch culling
  // would remove the side that should be seen.
  glFrontFace(state.mirrored ? GL_CCW : GL_CW);

  const MeshCopy& copy = _meshes.Of(*state.mesh);
  glBindVertexArray(copy.layout);
  FeedInstances(batch.first);
  glDrawElementsInstanced(GL_TRIANGLES, 3 * state.mesh->TriangleCount(), copy.indexType, nullptr, batch.count);
  _device.CountCall(state.mesh->TriangleCount() * batch.count);
}

}  // namespace Gl
