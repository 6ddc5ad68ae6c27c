#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/frame.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "platform/window.h"

/// The real renderer without a display, for tests that look at pixels.
class Offscreen {
 public:
  explicit Offscreen(int width = 320, int height = 180)
      : _window({.title = "Test", .size = {width, height}, .offscreen = true}) {
    Screen::SetSize(width, height);
  }

  /// Runs one frame and draws it.
  void Draw() {
    RunFrame([this] { _graphics.Draw(); });
    _picture = _graphics.ReadPixels();
  }

  /// The colour drawn at a screen point, from the bottom left.
  Color At(Vec2 point) const { return _picture.At(FloorToInt(point.x), _picture.height - 1 - FloorToInt(point.y)); }
  const Pixmap& Picture() const { return _picture; }
  DrawStatistics Statistics() const { return _graphics.Statistics(); }
  bool IsSoftware() const { return _graphics.IsSoftware(); }
  bool Painted() const { return _graphics.Painted(); }
  void Invalidate() { _graphics.Invalidate(); }

 private:
  Platform::Window _window;
  Graphics _graphics;
  Pixmap _picture;
};

/// Matches a colour, but for the rounding to bytes.
MATCHER_P(LooksLike, expected, fmt::format("looks like ({:.2f}, {:.2f}, {:.2f})", expected.r, expected.g, expected.b)) {
  *result_listener << fmt::format("is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) < 0.02f;
}
