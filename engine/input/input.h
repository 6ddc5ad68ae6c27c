#pragma once

#include <span>
#include <string>

#include "engine/math/vector.h"
#include "platform/events.h"

using Key = Platform::Key;

/// One finger in one frame. The mouse with its left button down is a finger too.
struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  int finger = 0;
  Phase phase = Phase::Began;
  /// In screen pixels from the bottom left.
  Vec2 position;
  /// Since the previous frame.
  Vec2 delta;
};

/// What the player does, as of this frame. However brief, a touch or a key is seen down in one frame and up in a later.
namespace Input {

/// In the order in which they began. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

// The primary pointer is the finger that came down on an untouched screen.
bool PointerPressed();
/// From the frame of the press up to, but not in, the frame of the release.
bool PointerHeld();
bool PointerReleased();
/// Where it is, or last was.
Vec2 PointerPosition();

// A phone has no keyboard: Escape is the back key, and the other keys are seen only in a development build.
bool KeyPressed(Key key);
bool KeyHeld(Key key);

/// While this is on, typing is collected for `TypedText` and the application should show a keyboard if it has one.
void SetWantsText(bool wanted);
bool WantsText();
/// This frame's typing in UTF-8, with '\b' for Backspace and '\n' for Return.
const std::string& TypedText();

// For the application: what it injects is seen from the next frame's input step on.
void Inject(const Platform::TouchEvent& event);
void Inject(const Platform::KeyEvent& event);
void Inject(const Platform::TextEvent& event);
/// Lifts every finger and key, for when the window loses focus.
void ReleaseAll();

/// For the frame: takes in what was injected.
void Advance();

}  // namespace Input
