/*
 * Uploads a batch of quads once, then draws ranges of it with or without a texture. Begin has to
 * come before the Paint calls that refer to its quads, since the vertices and the matrix it stores
 * stay in force until the next Begin. The indices follow one fixed pattern, so they are kept
 * between batches and rebuilt only when a batch outgrows them.
 */
#include "engine/render/gl/quad_painter.h"

#include "engine/render/texture.h"

namespace Gl {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;

uniform mat4 toClip;
uniform vec2 pictureSize;

out vec4 tint;
out vec2 place;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  tint = color;
  place = texel / pictureSize;
}
)";

constexpr std::string_view kPlainShader = R"(
in vec4 tint;
out vec4 pixel;

void main() { pixel = tint; }
)";

constexpr std::string_view kTexturedShader = R"(
in vec4 tint;
in vec2 place;
uniform sampler2D picture;
out vec4 pixel;

// The bias picks the level that is never magnified, which keeps pictures crisp.
void main() { pixel = texture(picture, place, -0.5) * tint; }
)";

constexpr std::array<GLuint, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

}  // namespace

QuadPainter::QuadPainter(Device& device)
    : _device(device), _plain(kVertexShader, kPlainShader), _textured(kVertexShader, kTexturedShader) {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  Feed<QuadVertex>(0, 3, GL_FLOAT, offsetof(QuadVertex, position));
  Feed<QuadVertex>(1, 2, GL_FLOAT, offsetof(QuadVertex, texel));
  Feed<QuadVertex>(2, 4, GL_FLOAT, offsetof(QuadVertex, color));
}

void QuadPainter::Begin(std::span<const Quad> quads, const Mat4& toClip) {
  _toClip = toClip;
  ReserveIndices(quads.size());
  Upload(GL_ARRAY_BUFFER, _vertices, quads, GL_STREAM_DRAW);
}

void QuadPainter::ReserveIndices(std::size_t quadCount) {
  if (quadCount <= _indexedQuads) return;
  // Twice the need, so that slowly growing batches seldom rebuild: 100 quads make room for 200,
  // which is 1200 indices.
  _indexedQuads = 2 * quadCount;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
    for (const GLuint corner : kQuadCorners) indices.push_back(4 * quad + corner);
  }
  // The element buffer binding is part of the bound vertex array, so without this the upload could
  // change another array's.
  glBindVertexArray(_layout);
  Upload<GLuint>(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
}

void QuadPainter::Paint(const Texture* texture, Blend blend, bool depthTest, int first, int count) {
  const Program& program = texture ? _textured : _plain;
  program.Use();
  glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, &_toClip[0].x);
  if (texture) {
    _device.Bind(*texture, GL_CLAMP_TO_EDGE);
    glUniform2f(program.Uniform("pictureSize"), texture->Size().x, texture->Size().y);
  }
  _device.SetBlend(blend);
  Switch(GL_DEPTH_TEST, depthTest);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);

  glBindVertexArray(_layout);
  // Both first and count are in quads: a first of 3 skips 3 * 24 = 72 bytes, or 18 indices, and
  // starts at vertex 12.
  glDrawElements(GL_TRIANGLES, count * static_cast<GLsizei>(kQuadCorners.size()), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(kQuadCorners)));
  _device.CountCall(2 * count);
}

}  // namespace Gl
