#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events.h"

namespace Platform {

/// There is no display, or it offers no OpenGL ES 3. `what()` is one line for the player to read.
class WindowError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The application's one window. Its OpenGL ES 3 context is current on the creating thread for as long as it lives.
/// The default framebuffer has 24 bits of depth and 8 of stencil, and is not multisampled.
class Window {
 public:
  struct Setup {
    std::string title;
    /// In the desktop's units; `Size()` is larger on a dense screen.
    PixelSize size = {1280, 720};
    /// Draws without any display, for tests and tools.
    bool offscreen = false;
  };

  /// Throws `WindowError`.
  explicit Window(const Setup& setup);
  ~Window();

  /// The default framebuffer's size.
  PixelSize Size() const;

  /// What has happened since the last call. With nothing to report, waits up to `waitSeconds` for something. Shows the
  /// window when another process has asked it to (`Process::AskToShow`). A window on a display gives a quit for SIGTERM
  /// and SIGINT as well.
  std::vector<Event> PollEvents(float waitSeconds = 0.f);
  /// Shows what has been drawn, in step with the display where it can.
  void Present();
  /// Rows of red, green, blue and alpha bytes, from the top.
  void SetIcon(PixelSize size, std::vector<std::uint8_t> pixels);

  /// `TextEvent`s come only while this is on; a machine with an on-screen keyboard shows it.
  void SetTextInput(bool on);

 private:
  /// Brings it to the front, and back from the task bar.
  void Show();

  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace Platform
