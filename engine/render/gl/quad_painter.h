#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/quad_list.h"

namespace Gl {

class QuadPainter {
 public:
  explicit QuadPainter(Device& device);

  /// Takes the quads that the following calls refer to, and the matrix from their space to clip space.
  void Begin(std::span<const Quad> quads, const Mat4& toClip);
  void Paint(const Texture* texture, Blend blend, bool depthTest, int first, int count);

 private:
  void ReserveIndices(std::size_t quadCount);

  Device& _device;
  Program _plain;
  Program _textured;
  VertexArray _layout;
  Buffer _vertices;
  Buffer _indices;
  std::size_t _indexedQuads = 0;
  Mat4 _toClip;
};

}  // namespace Gl
