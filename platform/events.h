#pragma once

#include <string>
#include <variant>

namespace Platform {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// A finger, or the mouse with its left button down. Pixels count from the bottom left, y up.
struct TouchEvent {
  enum class Phase { Began, Moved, Ended };

  Phase phase = Phase::Began;
  /// The lowest number, from 0, that no other finger held when this one began.
  int finger = 0;
  float x = 0.f;
  float y = 0.f;
};

/// Letters and digits are named by their place on the keyboard, whatever its layout. Escape is also the back key.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Return, Space, Tab, Backspace, Delete, Home, End,
  LeftArrow, RightArrow, UpArrow, DownArrow, LeftShift, RightShift, LeftControl, RightControl,
  Count
};
// clang-format on

struct KeyEvent {
  Key key = Key::None;
  bool down = true;
  /// The keyboard's own repetition of a key that is held.
  bool repeat = false;
};

/// Typed characters, in UTF-8.
struct TextEvent {
  std::string text;
};

struct FocusEvent {
  bool focused = true;
};

struct MinimiseEvent {
  bool minimised = true;
};

/// Also when the window has been uncovered, with its size as it was.
struct ResizeEvent {
  PixelSize size;
};

/// The window was closed, or the process was asked to end (SIGTERM, SIGINT).
struct QuitEvent {};

using Event = std::variant<TouchEvent, KeyEvent, TextEvent, FocusEvent, MinimiseEvent, ResizeEvent, QuitEvent>;

}  // namespace Platform
