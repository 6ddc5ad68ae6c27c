/*
 * Carries a component through construction, waking, enabling and disabling, and passes its
 * routines and timed calls to the scheduler. The owner reaches the base constructor through
 * `announced`, which must be filled just before. Reconcile() compares the component's flags with
 * the state of its object and makes the calls that are due, so repeating it with nothing changed
 * has no effect.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace {

/// What `GameObject::Add` hands to the constructor, past those of the derived classes.
struct Announcement {
  GameObject* owner = nullptr;
  ObjectId reserved;
};
constinit Announcement announced;

GameObject& TakeAnnouncedOwner() {
  // Emptied as it is read, so a component made without a fresh announcement throws instead of
  // joining the previous owner.
  GameObject* owner = std::exchange(announced, {}).owner;
  if (!owner) throw std::logic_error("A component must be made by GameObject::Add");
  return *owner;
}

}  // namespace

void GameObject::AnnounceComponent(ObjectId reserved) { announced = {this, reserved}; }

// The base class is built first, so `reserved` is read before TakeAnnouncedOwner() clears it.
Component::Component()
    : Object(announced.reserved), gameObject(TakeAnnouncedOwner()), transform(gameObject.transform) {}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled && _isAwake) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject.ActiveInHierarchy() || _isDoomed) return {};
  // Finished routines are dropped here, or the list would grow with each start.
  std::erase_if(_routines, std::not_fn(&RoutineHandle::IsRunning));
  // Listed before its first step, which may already stop it.
  const RoutineHandle handle = _routines.emplace_back(Scheduler::Prepare(std::move(routine), typeid(*this)));
  Scheduler::LaunchNewest();
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : _routines) routine.Stop();
  _routines.clear();
}

void Component::Invoke(Action<> action, float delay) { InvokeRepeating(std::move(action), delay, 0.f); }

void Component::InvokeRepeating(Action<> action, float delay, float period) {
  Scheduler::AddTimedCall(this, std::move(action), delay, period);
}

void Component::CancelInvoke(const Action<>& action) { Scheduler::CancelTimedCalls(*this, &action); }
void Component::CancelInvoke() { Scheduler::CancelTimedCalls(*this, nullptr); }

void Component::Skip(Step step) {
  World::Get().Delist(*this, step);
  _stepSlots[static_cast<std::size_t>(step)] = kUnwanted;
}

void Component::Reconcile() {
  if (!_isAwake && !_isDoomed && gameObject.ActiveInHierarchy()) {
    // Set before the call, so that a Reconcile() from inside Awake() does not wake it twice.
    _isAwake = true;
    Guarded(typeid(*this), [this] { Awake(); });
  }

  // Worked out after Awake(), which may itself have disabled the component or deactivated the
  // object.
  const bool shouldLive = _isAwake && _enabled && !_isDoomed && gameObject.ActiveInHierarchy();
  if (std::exchange(_isLive, shouldLive) == shouldLive) return;
  if (shouldLive) {
    World::Get().Enlist(*this);
    Guarded(typeid(*this), [this] { OnEnable(); });
  } else {
    World::Get().Delist(*this);
    Guarded(typeid(*this), [this] { OnDisable(); });
  }
}
