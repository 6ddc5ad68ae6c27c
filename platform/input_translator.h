#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/events.h"

union SDL_Event;

namespace Platform {

/// Turns the window system's events into ours. Every touch that it begins, it also ends.
class InputTranslator {
 public:
  /// The window's size in the desktop's units, which the mouse reports in, and in pixels.
  struct Surface {
    PixelSize units;
    PixelSize pixels;
  };

  /// Appends what `event` means, if anything, to `events`.
  void Translate(const SDL_Event& event, const Surface& surface, std::vector<Event>& events);

 private:
  /// The touch device and its number for the finger.
  using Source = std::pair<std::int64_t, std::int64_t>;
  struct Finger {
    Source source;
    TouchEvent latest;
  };

  void TranslateWindowEvent(const SDL_Event& event, const Surface& surface, std::vector<Event>& events);
  void Touch(Source source, TouchEvent touch, std::vector<Event>& events);
  void LiftAllFingers(std::vector<Event>& events);

  /// By finger number.
  std::vector<std::optional<Finger>> _fingers;
};

}  // namespace Platform
