#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"

namespace Gl {

/// Paints the sky's gradient wherever the opaque meshes have left the background showing.
class SkyPainter {
 public:
  explicit SkyPainter(Device& device);

  void Paint();

 private:
  Device& _device;
  Program _program;
  VertexArray _noVertices;
};

}  // namespace Gl
