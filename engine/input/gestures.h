#pragma once

#include "engine/math/vector.h"
#include "engine/scene/event.h"

/// The touch that acts on the world, in screen pixels.
struct Gesture {
  /// The point under the finger that lies `depth` in front of the main camera.
  Vec3 WorldPoint(float depth) const;

  Vec2 position;
  Vec2 startPosition;
};

/// Touches that did not begin on the interface, one at a time. The newest finger leads, so a palm resting on the screen
/// does not lock a child out; when it lifts, a finger that is still down starts anew.
namespace Gestures {

inline Event<const Gesture&> OnTouchStart;
/// Every frame after the start while the finger is down, whether it moves or not.
inline Event<const Gesture&> OnTouchDown;
inline Event<const Gesture&> OnTouchUp;

/// For the frame: hands this frame's touches to the interface, or else to the collider under them
/// (`Component::OnPointerPick`) and to the events above.
void DispatchTouches();

}  // namespace Gestures
