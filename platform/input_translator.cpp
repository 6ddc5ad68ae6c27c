/*
 * SDL events become entries appended to the caller's list, and one SDL event may yield none, one
 * or several. Mouse and finger input is first expressed as fractions of the window, then made into
 * pixels by `TouchAt` and handed to `Touch`, which gives out finger numbers. Window events go
 * through `TranslateWindowEvent`, which ends open touches before it reports a lost focus or a
 * hidden window. The open touches in `_fingers` are the state kept between calls, so events have
 * to be passed in the order they came.
 */
#include "platform/input_translator.h"

#include <SDL.h>

#include <algorithm>

namespace Platform {
namespace {

using Phase = TouchEvent::Phase;

// Works only while the `Key` enumerators of a run are consecutive and in SDL's order:
// `SDL_SCANCODE_C` is 2 past A, so it becomes `Key::A` + 2.
Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

Key KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
  // SDL numbers the 0 key after 9, not before 1, so 0 is left to the switch.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Alpha1, code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
  switch (code) {
    case SDL_SCANCODE_0: return Key::Alpha0;
    case SDL_SCANCODE_AC_BACK:
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    default: return Key::None;
  }
}

/// `x` and `y` are fractions of the window, from its top left.
TouchEvent TouchAt(Phase phase, float x, float y, PixelSize pixels) {
  // SDL measures y downwards and a touch measures it upwards, hence the flip: in 800 by 600
  // pixels, (0.25, 0.25) becomes (200, 450).
  return {
      .phase = phase, .x = x * static_cast<float>(pixels.width), .y = (1.f - y) * static_cast<float>(pixels.height)};
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, const Surface& surface, std::vector<Event>& events) {
  // Dividing by the size in units makes the mouse independent of the display's scale: x = 100 in a
  // window 400 units and 800 pixels wide is 0.25, so pixel 200.
  const auto mouse = [&](Phase phase, int x, int y) {
    const auto fraction = [](int units, int whole) { return static_cast<float>(units) / static_cast<float>(whole); };
    Touch({SDL_MOUSE_TOUCHID, 0},
          TouchAt(phase, fraction(x, surface.units.width), fraction(y, surface.units.height), surface.pixels), events);
  };
  const auto finger = [&](Phase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A track pad reports fingers too, but they move the mouse and are not on the screen.
    if (touch.windowID == 0) return;
    // SDL already gives finger positions as fractions, so they need no division.
    Touch({touch.touchId, touch.fingerId}, TouchAt(phase, touch.x, touch.y, surface.pixels), events);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended, event.button.x, event.button.y);
      }
      break;
    // Sent on even with no button down: `Touch` drops a move whose source has not begun.
    case SDL_MOUSEMOTION: mouse(Phase::Moved, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: finger(Phase::Began); break;
    case SDL_FINGERMOTION: finger(Phase::Moved); break;
    case SDL_FINGERUP: finger(Phase::Ended); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const Key key = KeyOf(event.key.keysym.scancode); key != Key::None) {
        events.emplace_back(KeyEvent{.key = key, .down = event.type == SDL_KEYDOWN, .repeat = event.key.repeat != 0});
      }
      break;
    case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event, surface, events); break;
    case SDL_QUIT: events.emplace_back(QuitEvent{}); break;
    default: break;
  }
}

void InputTranslator::TranslateWindowEvent(const SDL_Event& event, const Surface& surface, std::vector<Event>& events) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.emplace_back(FocusEvent{true}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The touches end before the focus event is appended, so a reader of the list meets no touch
      // still open after it. The real release, if it comes later, finds no slot and is dropped.
      LiftAllFingers(events);
      events.emplace_back(FocusEvent{false});
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      LiftAllFingers(events);
      events.emplace_back(MinimiseEvent{true});
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: events.emplace_back(MinimiseEvent{false}); break;
    // A window that was covered has lost its picture, which is painted anew as after a change of size.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: events.emplace_back(ResizeEvent{surface.pixels}); break;
    default: break;
  }
}

// Finds the slot of the source, or takes one when a touch begins, and reports the slot's index as
// the finger number.
void InputTranslator::Touch(Source source, TouchEvent touch, std::vector<Event>& events) {
  auto slot = std::ranges::find_if(_fingers, [&](const auto& finger) { return finger && finger->source == source; });
  if (slot == _fingers.end()) {
    if (touch.phase != Phase::Began) return;
    // The lowest free slot is reused: with fingers 0 and 1 down, once 0 lifts the next touch
    // becomes 0 while 1 keeps its number.
    slot = std::ranges::find_if(_fingers, [](const auto& finger) { return !finger; });
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
  } else if (touch.phase == Phase::Began) {
    // A second beginning from a source that is still down counts as a move, so no touch begins
    // twice.
    touch.phase = Phase::Moved;
  }

  touch.finger = static_cast<int>(slot - _fingers.begin());
  *slot = Finger{source, touch};
  // Emptied rather than erased, as erasing would shift the numbers of the fingers after it.
  if (touch.phase == Phase::Ended) slot->reset();
  events.emplace_back(touch);
}

// Ends each open touch at its last known position, then forgets them all, so a second call in a
// row appends nothing.
void InputTranslator::LiftAllFingers(std::vector<Event>& events) {
  for (std::optional<Finger>& finger : _fingers) {
    if (!finger) continue;
    finger->latest.phase = Phase::Ended;
    events.emplace_back(finger->latest);
  }
  _fingers.clear();
}

}  // namespace Platform
