#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

/// One finger on the interface, in screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  /// The object of the graphic that the finger came down on.
  Ref<GameObject> pressed;
};

// A component that implements one of these hears of pointers on its object's graphic and on those below it. An event
// goes up from the graphic to the nearest object with such a handler, and to all enabled handlers of that object.

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// The finger lifted, wherever it is, or turned into another object's drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerClickHandler {
 public:
  /// The finger came down and lifted on this handler, and dragged nothing else in between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// Every frame from the beginning of the drag to its end.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~IDragHandler() = default;
};

/// Delivers touches to the interface. While none is enabled, the interface still blocks touches but does not react.
class EventSystem final : public Component {
 public:
  /// The one enabled first.
  static Ref<EventSystem> Current();

  /// The object of the frontmost graphic that catches pointers at a screen point.
  static Ref<GameObject> HitTest(Vec2 screenPoint);
  /// The object whose handlers a tap at a screen point would click.
  static Ref<GameObject> ClickTargetAt(Vec2 screenPoint);
  static bool IsPointerOverInterface() { return static_cast<bool>(HitTest(Input::PointerPosition())); }
  /// Clicks the handlers of an object as a tap on it would, for a key that stands for a control.
  static void Click(GameObject& object);

  /// The control that was pressed last. An input field takes typing while it is selected.
  Ref<GameObject> Selected() const { return _selected; }
  void SetSelected(Ref<GameObject> object) { _selected = object; }

  /// For the frame: one step of a touch that began on the interface.
  static void Dispatch(const Touch& touch);
  /// Lets go of a finger that began on the interface when nothing of it holds the finger any longer: no handler heard
  /// the press, the graphic it came down on no longer catches pointers there (a fade that has cleared), and no other
  /// graphic lies under the finger now. Answers whether it let go; the finger is then the world's.
  static bool LetGo(const Touch& touch);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<GameObject> _selected;
};
