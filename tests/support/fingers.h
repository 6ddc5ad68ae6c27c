#pragma once

#include "engine/frame.h"
#include "engine/input/input.h"

/// Touches at screen points. Each step runs the frame in which it is seen.
namespace Finger {

inline void Step(Platform::TouchEvent::Phase phase, Vec2 point, int finger) {
  Input::Inject(Platform::TouchEvent{phase, finger, point.x, point.y});
  RunFrame();
}

inline void Down(Vec2 point, int finger = 0) { Step(Platform::TouchEvent::Phase::Began, point, finger); }
inline void Move(Vec2 point, int finger = 0) { Step(Platform::TouchEvent::Phase::Moved, point, finger); }
inline void Up(Vec2 point, int finger = 0) { Step(Platform::TouchEvent::Phase::Ended, point, finger); }

inline void Tap(Vec2 point) {
  Down(point);
  Up(point);
}

inline void Drag(Vec2 from, Vec2 to) {
  Down(from);
  Move(to);
  Up(to);
}

}  // namespace Finger
