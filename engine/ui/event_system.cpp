/*
 * Turns touches into pointer events for the objects on overlay canvases. `Dispatch` keeps one
 * `Press` per finger and takes it through `Begin`, `Hold` and `End`. The targets are chosen when
 * the finger comes down, by a hit test and then a walk up the parents to the nearest object with a
 * fitting handler. Later events go to those targets wherever the finger moves, but a click also
 * needs the finger to end over the same click target.
 */
#include "engine/ui/event_system.h"

#include <map>
#include <ranges>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"

namespace {

/// How far a finger travels before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.02f;

/// A finger that is down, and the objects that hear of it.
struct Press {
  PointerEvent event;
  Ref<GameObject> downTarget;
  Ref<GameObject> clickTarget;
  Ref<GameObject> dragTarget;
  /// Some handler heard it come down, even if that handler has gone since.
  bool isHeard = false;
  bool isDragging = false;
};

// In order of enabling; the first one is the current system.
std::vector<EventSystem*> enabledSystems;
std::map<int, Press> pressByFinger;

bool LetsPointersIn(const GameObject& object) {
  const auto group = object.Get<CanvasGroup>();
  return !group || !group->Enabled() || group->blocksRaycasts;
}

// Searches in reverse drawing order, last child first and the object itself last, so the frontmost
// graphic wins. A blocking group or a mask that misses the point rules out the whole subtree.
Ref<GameObject> HitBelow(GameObject& object, Vec2 point) {
  if (!LetsPointersIn(object)) return {};
  if (const auto mask = object.Get<Mask>(); mask && mask->Enabled() && !mask->rectTransform.Contains(point)) return {};
  for (const Transform* child : object.transform.Children() | std::views::reverse) {
    if (!Canvas::ContinuesInto(child->gameObject)) continue;
    if (const auto hit = HitBelow(child->gameObject, point)) return hit;
  }
  const auto graphic = object.Get<Graphic>();
  const bool isHit =
      graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() && graphic->rectTransform.Contains(point);
  return isHit ? &object : nullptr;
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<GameObject> object) {
  // The handlers are collected before any is called, so one that adds or removes components does
  // not disturb the walk over them.
  std::vector<Ref<Handler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Ref<GameObject> NearestWith(Ref<GameObject> object) {
  // Starts at the object itself, so a press on a label inside a button reaches the button.
  for (Transform* node = object ? &object->transform : nullptr; node; node = node->Parent()) {
    if (!HandlersOn<Handler>(node->gameObject).empty()) return node->gameObject;
  }
  return {};
}

template <class Handler>
void Send(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Handler> handler : HandlersOn<Handler>(object)) {
    Guarded(typeid(*handler.Get()), [&] { ((*handler).*method)(event); });
  }
}

void Begin(Press& press, EventSystem& system) {
  press.event.pressPosition = press.event.position;
  press.event.pressed = EventSystem::HitTest(press.event.position);
  press.downTarget = NearestWith<IPointerDownHandler>(press.event.pressed);
  press.clickTarget = NearestWith<IPointerClickHandler>(press.event.pressed);
  press.dragTarget = NearestWith<IDragHandler>(press.event.pressed);
  // Recorded before anything is sent, because a handler may destroy the targets, and `LetGo` still
  // has to know.
  press.isHeard = press.downTarget || press.clickTarget || press.dragTarget;
  system.SetSelected(NearestWith<Selectable>(press.event.pressed));
  Send(press.downTarget, &IPointerDownHandler::OnPointerDown, press.event);
}

void Hold(Press& press) {
  const PointerEvent& event = press.event;
  if (!press.dragTarget) return;
  if (!press.isDragging) {
    // On a screen 1080 pixels high the finger must travel 21.6 pixels before a drag begins.
    if (Distance(event.position, event.pressPosition) < kDragThreshold * Screen::Size().y) return;
    press.isDragging = true;
    // Once another object takes the drag, the click is off, as when a list is scrolled by a finger
    // that came down on one of its buttons. An object that handles both keeps its click.
    if (press.clickTarget != press.dragTarget) press.clickTarget = nullptr;
    if (press.downTarget != press.dragTarget) {
      // The pressed object hears the release early, and clearing the target keeps `End` from
      // sending it a second time.
      Send(std::exchange(press.downTarget, nullptr), &IPointerDownHandler::OnPointerUp, event);
    }
    Send(press.dragTarget, &IDragHandler::OnBeginDrag, event);
  }
  Send(press.dragTarget, &IDragHandler::OnDrag, event);
}

void End(const Press& press) {
  Send(press.downTarget, &IPointerDownHandler::OnPointerUp, press.event);
  if (press.isDragging) Send(press.dragTarget, &IDragHandler::OnEndDrag, press.event);
  // Hit-tests again where the finger was lifted, after the release and drag-end handlers have run,
  // so changes they made to the interface count. Two empty targets also match, but then `Send`
  // finds no handlers.
  if (EventSystem::Current() && press.clickTarget == EventSystem::ClickTargetAt(press.event.position)) {
    Send(press.clickTarget, &IPointerClickHandler::OnPointerClick, press.event);
  }
}

}  // namespace

Ref<EventSystem> EventSystem::Current() { return enabledSystems.empty() ? nullptr : enabledSystems.front(); }

Ref<GameObject> EventSystem::HitTest(Vec2 screenPoint) {
  // Layouts are arranged first, so the test uses current rectangles.
  LayoutController::ArrangeAll();
  const std::vector<Canvas*> canvases = Canvas::Sorted();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    bool isOpen = canvas->Mode() == RenderMode::ScreenSpaceOverlay;
    // Groups above the root canvas can shut pointers out as well; `HitBelow` checks from the
    // canvas downwards.
    for (const Transform* node = canvas->transform.Parent(); node && isOpen; node = node->Parent()) {
      isOpen = LetsPointersIn(node->gameObject);
    }
    if (const auto hit = isOpen ? HitBelow(canvas->gameObject, screenPoint) : nullptr) return hit;
  }
  return {};
}

Ref<GameObject> EventSystem::ClickTargetAt(Vec2 screenPoint) {
  return NearestWith<IPointerClickHandler>(HitTest(screenPoint));
}

// Skips the hit test and the press state, so an object that is covered or off the screen can be
// clicked too. Without a rectangle, the event's position is zero.
void EventSystem::Click(GameObject& object) {
  const auto rect = object.Get<RectTransform>();
  const Vec2 centre = rect ? Vec2(rect->WorldCentre()) : Vec2(0.f);
  Send(object, &IPointerClickHandler::OnPointerClick, {.position = centre, .pressPosition = centre, .pressed = object});
}

void EventSystem::Dispatch(const Touch& touch) {
  Press& press = pressByFinger[touch.finger];
  press.event.position = touch.position;
  if (touch.phase == Touch::Phase::Began) {
    // Without an enabled system the press keeps no targets, so later phases of the touch reach no
    // handler.
    if (const auto system = Current()) Begin(press, *system);
  } else if (touch.phase == Touch::Phase::Ended) {
    // The stored press is emptied before the handlers run, so nothing of it is left for the
    // finger's next touch.
    End(std::exchange(press, {}));
  } else {
    Hold(press);
  }
}

bool EventSystem::LetGo(const Touch& touch) {
  const auto found = pressByFinger.find(touch.finger);
  if (found == pressByFinger.end()) return false;
  const Press& press = found->second;
  // The press still counts as held if a handler heard it or if the same object still lies where it
  // came down. A finger on a plain graphic that has since been hidden is let go, provided nothing
  // lies under it now.
  const bool isHeld = press.isHeard || HitTest(press.event.pressPosition) == press.event.pressed;
  if (isHeld || HitTest(touch.position)) return false;
  pressByFinger.erase(found);
  return true;
}

void EventSystem::OnEnable() { enabledSystems.push_back(this); }
void EventSystem::OnDisable() { std::erase(enabledSystems, this); }
