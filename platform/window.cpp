/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the application's
 * own. Construction goes from the video system to the window to the context, and a step that fails
 * throws. After that the caller alternates between polling events and presenting frames, and
 * polling also answers requests that reach the process from outside.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/device.h"
#include "platform/input_translator.h"
#include "platform/process.h"

namespace Platform {
namespace {

constexpr PixelSize smallestWindow = {480, 320};

// SDL keeps just the latest error text, so this has to come before another SDL call can replace
// it.
[[noreturn]] void Fail(std::string_view what) { throw WindowError(fmt::format("{}: {}", what, SDL_GetError())); }

/// Keeps the video system open.
class Video {
 public:
  explicit Video(bool offscreen) {
    // SDL's handlers would post a quit, which a run that hangs in its quit never ends on; ours end it then as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The driver is picked inside `SDL_InitSubSystem`, so its hint has to be set before that.
    if (offscreen) {
      // With this priority the hint wins even over a driver named in the environment, to which an
      // ordinary hint gives way.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      // Left to itself, SDL would settle for a window that nobody can see.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
      Process::NoteEndRequests();
    }
    // A touch is not reported a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

/// `size`, shrunk in proportion if the desktop is smaller.
PixelSize FitToDesktop(PixelSize size) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
  // The tighter side decides, and 1.0 prevents enlarging: 1280x720 on a usable 960x720 gives
  // min(1, 0.75, 1), so 960x540.
  const double scale = std::min({1.0, 1.0 * room.w / size.width, 1.0 * room.h / size.height});
  return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

}  // namespace

// Members go in reverse order: the context before its window, and both before the video system
// they depend on.
struct Window::State {
  explicit State(bool offscreen) : video(offscreen) {}

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  InputTranslator input;
};

Window::Window(const Setup& setup) : _state(std::make_unique<State>(setup.offscreen)) {
  constexpr std::string_view noGles = "This display does not offer OpenGL ES 3";
  AskForGles3();
  const PixelSize size = setup.offscreen ? setup.size : FitToDesktop(setup.size);
  _state->window.reset(SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_state->window) Fail(noGles);
  _state->context.reset(SDL_GL_CreateContext(_state->window.get()));
  if (!_state->context) Fail(noGles);

  if (!setup.offscreen) {
    SDL_SetWindowMinimumSize(_state->window.get(), smallestWindow.width, smallestWindow.height);
    // A late frame had better tear than wait a whole refresh, where the driver can do that.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  }
  // On desktops SDL starts with text input on, but `TextEvent`s are to come only after
  // `SetTextInput(true)`.
  SDL_StopTextInput();
}

// Defined here because `unique_ptr` needs the complete `State` to delete it.
Window::~Window() = default;

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(_state->window.get(), &size.width, &size.height);
  return size;
}

void Window::SetIcon(PixelSize size, std::vector<std::uint8_t> pixels) {
  constexpr int bytesPerPixel = 4;
  // The surface borrows the memory of `pixels`, which lives until the return; SDL makes its own
  // copy for the window. `pixels` must hold width * height * 4 bytes.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 8 * bytesPerPixel,
                                         size.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (icon) SDL_SetWindowIcon(_state->window.get(), icon.get());
}

std::vector<Event> Window::PollEvents(float waitSeconds) {
  // The desktop keeps its own time-out; all that can be chosen is whether it applies.
  if (SleepTimeout()) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }

  std::vector<Event> events;
  SDL_Event event;
  // Only the first look may wait; the rest empty the queue. Rounding up keeps a wait of 0.0004 s
  // at 1 ms instead of 0, while 0 does not wait.
  for (int any = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(waitSeconds * 1000.f))); any;
       any = SDL_PollEvent(&event)) {
    InputTranslator::Surface surface = {.pixels = Size()};
    SDL_GetWindowSize(_state->window.get(), &surface.units.width, &surface.units.height);
    _state->input.Translate(event, surface, events);
  }
  if (Process::TakeShowRequest()) Show();
  // Added last, so the quit follows the input that came before it in this call.
  if (Process::TakeEndRequest()) events.emplace_back(QuitEvent{});
  return events;
}

void Window::Show() {
  // Restoring is kept to a minimized window, since it would also undo a maximized one.
  if (SDL_GetWindowFlags(_state->window.get()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(_state->window.get());
  SDL_RaiseWindow(_state->window.get());
}

void Window::Present() { SDL_GL_SwapWindow(_state->window.get()); }

void Window::SetTextInput(bool on) {
  if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace Platform
