#pragma once

#include "engine/render/gl/handles.h"

namespace Gl {

/// Somewhere to draw with several samples a pixel, which smooths the edges of meshes.
class MultisampleTarget {
 public:
  struct Setup {
    bool operator==(const Setup&) const = default;

    int width;
    int height;
    int samples;
  };
  explicit MultisampleTarget(Setup setup);

  const Setup& GetSetup() const { return _setup; }
  /// Sends the drawing here, or to the window if the device could not make such a target.
  void Bind();
  /// Averages the samples into the window, and sends the drawing there again.
  void Resolve();

 private:
  Setup _setup;
  Framebuffer _framebuffer;
  Renderbuffer _color;
  Renderbuffer _depth;
  bool _isUsable;
};

}  // namespace Gl
