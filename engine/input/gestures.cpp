/*
 * Splits each frame's touches between the interface and the world, and turns the world's into one
 * leading gesture. Both finger variables carry over between frames: a finger taken by the
 * interface stays there until it ends or is let go, and the lead passes on when a newer finger
 * lands or the leader lifts.
 */
#include "engine/input/gestures.h"

#include <set>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

Vec3 Gesture::WorldPoint(float depth) const { return Camera::Main()->ScreenToWorldPoint(Vec3(position, depth)); }

namespace Gestures {
namespace {

std::set<int> fingersOnInterface;
std::optional<int> leadingFinger;
Gesture gesture;

void Raise(const Event<const Gesture&>& event) {
  Guarded(typeid(Gesture), [&] { event(gesture); });
}

void Pick(Vec2 screenPoint) {
  const auto camera = Camera::Main();
  if (!camera) return;
  // Reaches as far as the camera's far plane and hits only layers that the camera draws.
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->farClipPlane,
                                    Physics::kDefaultLayers & camera->cullingMask);
  if (hit) hit->collider->gameObject.Notify([](Component& component) { component.OnPointerPick(); });
}

}  // namespace

void DispatchTouches() {
  const Touch* leader = nullptr;
  const Touch* newest = nullptr;
  for (const Touch& touch : Input::Touches()) {
    const bool begins = touch.phase == Touch::Phase::Began;
    const bool ends = touch.phase == Touch::Phase::Ended;
    if (begins && EventSystem::HitTest(touch.position)) fingersOnInterface.insert(touch.finger);
    // A finger held on a fade that has cleared drives from here on, as if it had just come down.
    if (!begins && !ends && fingersOnInterface.contains(touch.finger) && EventSystem::LetGo(touch)) {
      fingersOnInterface.erase(touch.finger);
    }
    if (fingersOnInterface.contains(touch.finger)) {
      EventSystem::Dispatch(touch);
      // After the dispatch, so that the interface gets the end as well.
      if (ends) fingersOnInterface.erase(touch.finger);
      continue;
    }
    if (begins) Pick(touch.position);
    if (touch.finger == leadingFinger) leader = &touch;
    // Touches come oldest first, so the last one still down wins.
    if (!ends) newest = &touch;
  }

  if (leader) gesture.position = leader->position;
  // If finger 2 lands while 1 leads, `OnTouchUp` is raised for 1, then `OnTouchStart` for 2. When
  // 2 lifts and 1 is still down, 1 starts again from where it is now.
  if (leader && leader == newest) return Raise(OnTouchDown);
  leadingFinger.reset();
  if (leader) Raise(OnTouchUp);
  if (!newest) return;
  leadingFinger = newest->finger;
  gesture = {newest->position, newest->position};
  Raise(OnTouchStart);
}

}  // namespace Gestures
