#pragma once

#include <memory>

#include "engine/render/pixmap.h"
#include "engine/scene/event.h"

class QuadList;

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws the open scenes. It needs a window's context, so make it after the window and let it go first. Without a
/// `Graphics` nothing touches the graphics device, and the game runs just the same.
class Graphics {
 public:
  /// Throws `std::runtime_error` when the device refuses our shaders.
  Graphics();
  ~Graphics();

  /// Paints the window, which is `Screen::Size()` large: the cameras, then the interface. A picture that is the same
  /// as the last one painted is left as it is.
  void Draw();
  /// Whether the last `Draw` painted; the window need show nothing new when it did not.
  bool Painted() const;
  /// Makes the next `Draw` paint, as when the window's picture has been lost.
  void Invalidate();
  /// Waits until the device has finished, for measuring.
  void Finish();
  /// What `Draw` last painted; to be called before the window presents it.
  Pixmap ReadPixels();
  /// Of the last `Draw`.
  DrawStatistics Statistics() const;
  /// Whether the processor draws every pixel itself. Then no quality smooths edges.
  bool IsSoftware() const;

  /// Raised by `Draw` for the quads that go over the cameras' picture.
  static inline Event<QuadList&> OnDrawScreen;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
