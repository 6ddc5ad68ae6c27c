/*
 * Turns injected events into a state that holds still for a whole frame. `Inject` only queues or
 * collects; `Advance` applies the queues once per frame, oldest first, and the query functions
 * read the result. A finger can begin or end, and a key can change, only once per frame; an event
 * that comes too soon stays queued for the next.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "platform/device.h"

namespace Input {
namespace {

using Platform::KeyEvent;
using Platform::TouchEvent;
using Phase = Touch::Phase;
using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

std::vector<TouchEvent> pendingTouches;
std::vector<Touch> touches;
/// The primary finger's number, up to and including the frame of its release.
std::optional<int> primaryFinger;
Vec2 pointerPosition;

std::vector<KeyEvent> pendingKeys;
KeySet heldKeys;
KeySet changedKeys;

bool wantsText = false;
std::string pendingText;
std::string typedText;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

Touch* FindTouch(int finger) {
  const auto found = std::ranges::find(touches, finger, &Touch::finger);
  return found == touches.end() ? nullptr : &*found;
}

// A set `primaryFinger` must have its entry in `touches`; the lookup relies on it.
std::optional<Phase> PrimaryPhase() {
  return primaryFinger ? std::optional(FindTouch(*primaryFinger)->phase) : std::nullopt;
}

/// False when the event must wait, because its finger has already begun or ended in this frame.
bool Apply(const TouchEvent& event) {
  const Vec2 position{event.x, event.y};
  Touch* touch = FindTouch(event.finger);
  if (!touch) {
    // A move or an end without a known beginning is dropped.
    if (event.phase != TouchEvent::Phase::Began) return true;
    // When the primary finger lifts, the others do not inherit its role; the next one needs an
    // empty screen.
    if (touches.empty()) primaryFinger = event.finger;
    touches.push_back({.finger = event.finger, .position = position});
    return true;
  }
  // With down, move and up in one batch, the down shows now; the other two wait and together make
  // the next frame's `Ended`, with the move in `delta`.
  if (touch->phase == Phase::Began || touch->phase == Phase::Ended) return false;
  if (event.phase == TouchEvent::Phase::Began) {  // Its end was lost: end it now, and begin anew in the next frame.
    touch->phase = Phase::Ended;
    return false;
  }
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = event.phase == TouchEvent::Phase::Ended ? Phase::Ended : Phase::Moved;
  return true;
}

void AdvanceTouches() {
  // Must come before the ended touches are erased, or `PrimaryPhase` would look up a finger that
  // is no longer listed.
  if (PrimaryPhase() == Phase::Ended) primaryFinger.reset();
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == Phase::Ended; });
  for (Touch& touch : touches) {
    touch.phase = Phase::Stationary;
    touch.delta = {};
  }
  std::erase_if(pendingTouches, Apply);
  if (primaryFinger) pointerPosition = FindTouch(*primaryFinger)->position;
}

void AdvanceKeys() {
  changedKeys.reset();
  std::erase_if(pendingKeys, [](const KeyEvent& event) {
    const std::size_t bit = Bit(event.key);
    // With down and up in one batch, the down counts now and the up waits for the next frame. An
    // event that repeats the key's present state is used up without blocking later ones.
    if (changedKeys[bit]) return false;
    changedKeys[bit] = heldKeys[bit] != event.down;
    heldKeys[bit] = event.down;
    return true;
  });
  typedText = std::exchange(pendingText, {});
}

}  // namespace

std::span<const Touch> Touches() { return touches; }

bool PointerPressed() { return PrimaryPhase() == Phase::Began; }
bool PointerHeld() { return primaryFinger && !PointerReleased(); }
bool PointerReleased() { return PrimaryPhase() == Phase::Ended; }
Vec2 PointerPosition() { return pointerPosition; }

bool KeyPressed(Key key) { return changedKeys[Bit(key)] && KeyHeld(key); }
bool KeyHeld(Key key) { return heldKeys[Bit(key)]; }

void SetWantsText(bool wanted) { wantsText = wanted; }
bool WantsText() { return wantsText; }
const std::string& TypedText() { return typedText; }

void Inject(const TouchEvent& event) { pendingTouches.push_back(event); }

void Inject(const KeyEvent& event) {
  // Releases and Escape are not taken as text, so a key held from before can still come up.
  if (wantsText && event.down && event.key != Key::Escape) {
    if (event.key == Key::Backspace) pendingText += '\b';
    if (event.key == Key::Return) pendingText += '\n';
  } else if (!event.repeat && (event.key == Key::Escape || Platform::Device().development)) {
    pendingKeys.push_back(event);
  }
}

void Inject(const Platform::TextEvent& event) {
  if (wantsText) pendingText += event.text;
}

// Drops events not yet applied and queues releases in their place, so the queries change only with
// the next `Advance`.
void ReleaseAll() {
  pendingTouches.clear();
  for (const Touch& touch : touches) {
    Inject(TouchEvent{TouchEvent::Phase::Ended, touch.finger, touch.position.x, touch.position.y});
  }
  pendingKeys.clear();
  for (std::size_t bit = 0; bit < heldKeys.size(); ++bit) {
    if (heldKeys[bit]) pendingKeys.push_back({.key = static_cast<Key>(bit), .down = false});
  }
}

void Advance() {
  AdvanceTouches();
  AdvanceKeys();
}

}  // namespace Input
