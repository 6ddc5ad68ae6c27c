#pragma once

#include <string_view>

#include "engine/render/gl/handles.h"

struct Lighting;
struct View;

namespace Gl {

/// The values that hold for a camera's whole picture, in one block that every shader can read.
class SceneUniforms {
 public:
  /// The block's declaration, and the functions that go with it.
  static const std::string_view kSource;
  /// The share of the screen's height, from the bottom, below which the sky has the horizon's colour.
  static constexpr float kSkyStart = 0.45f;

  void Set(const View& view, const Lighting& lighting);

 private:
  Buffer _buffer;
};

}  // namespace Gl
