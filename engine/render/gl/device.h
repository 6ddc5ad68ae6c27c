#pragma once

#include <optional>

#include "engine/render/gl/device_copies.h"
#include "engine/render/gl/handles.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace Gl {

/// What the painters share: the textures, the blending and the tally.
class Device {
 public:
  Device();

  void BeginFrame();
  /// Uploads it first if it is new or has changed.
  void Bind(const Texture& texture, GLint wrap);
  void SetBlend(Blend blend);
  /// To follow every draw call.
  void CountCall(int triangles);

  DrawStatistics Statistics() const { return _statistics; }
  /// Whether the processor draws every pixel itself.
  bool IsSoftware() const { return _isSoftware; }

 private:
  struct TextureCopy {
    explicit TextureCopy(const Texture&) {}

    TextureName name;
    std::optional<std::uint32_t> revision;
    GLint wrap = GL_REPEAT;
    /// The share of the texture's size that it holds.
    float detail = 0.f;
  };

  DeviceCopies<Texture, TextureCopy> _textures;
  DrawStatistics _statistics;
  bool _isSoftware;
  int _trianglesAtFlush = 0;
};

}  // namespace Gl
