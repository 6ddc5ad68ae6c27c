/*
 * Keeps started routines and timed calls in two lists and resumes what is due at set points of the
 * frame. `Prepare` lists a routine and `LaunchNewest` runs it to its first wait, where
 * `Wait::await_suspend` notes in the current run what it waits for. The resume passes read those
 * notes. Stopping or cancelling only marks an entry, and `Sweep` removes it later.
 */
#include "engine/time/scheduler.h"

#include <vector>

#include "engine/time/time.h"

namespace {
// A wait of a whole number of frames must not miss its frame by a float's rounding.
constexpr double kDeadlineSlack = 1e-6;
}  // namespace

/// A started routine and what it is waiting for.
struct RoutineRun {
  RoutineRun(Routine routine, const std::type_info& owner)
      : root(std::move(routine)), origin(owner), next(root._frame), isOver(!root) {}

  void Resume() {
    // `await_suspend` finds its run through `current`. The outer value is restored afterwards,
    // because a running routine may launch another.
    RoutineRun* const outer = std::exchange(current, this);
    next.resume();
    current = outer;
    if (!root._frame.done()) return;
    isOver = true;
    // `await_resume` rethrows what the routine's body threw, so that the failure is handled under
    // the owner's type.
    Guarded(origin, [this] { root.await_resume(); });
  }

  bool IsDue() {
    // A wait never ends in the frame in which it began, so even `Seconds(0)` lasts until the next
    // frame.
    if (waitFrame == Time::FrameCount()) return false;
    switch (kind) {
      case Wait::Kind::Frame: return true;
      case Wait::Kind::Seconds: return Time::PreciseNow() >= deadline;
      case Wait::Kind::RealSeconds: return Time::PreciseRealNow() >= deadline;
      case Wait::Kind::Condition: return ConditionHolds();
      case Wait::Kind::EndOfFrame:
      // These two are resumed by passes of their own, never by the update pass.
      case Wait::Kind::PhysicsStep: break;
    }
    return false;
  }

  bool ConditionHolds() {
    try {
      return condition();
    } catch (...) {
      LogCurrentException(origin);
      isOver = true;
      return false;
    }
  }

  static inline RoutineRun* current = nullptr;

  Routine root;
  const std::type_info& origin;
  std::coroutine_handle<> next;  // The innermost frame.
  bool isOver;
  Wait::Kind kind = Wait::Kind::Frame;
  std::int64_t waitFrame = Time::FrameCount();
  double deadline = 0.0;
  std::function<bool()> condition;
};

void Wait::await_suspend(std::coroutine_handle<> frame) const {
  RoutineRun& run = *RoutineRun::current;
  run.next = frame;
  run.kind = _kind;
  run.waitFrame = Time::FrameCount();
  // The slack has a part that grows with the wait and a fixed one. `Seconds(0.5f)` begun at 2.0 is
  // due at 2.4999985.
  run.deadline = (_kind == Kind::RealSeconds ? Time::PreciseRealNow() : Time::PreciseNow()) +
                 _seconds * (1.0 - kDeadlineSlack) - kDeadlineSlack;
  run.condition = _condition;
}

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const { return _run && !_run->isOver; }

void RoutineHandle::Stop() const {
  // Only a mark, since the routine may be the one running; its frame is destroyed in `Sweep`.
  if (_run) _run->isOver = true;
}

Wait RoutineHandle::operator co_await() const {
  // The copied handle keeps the run readable after `Sweep` has dropped it from the list. An empty
  // handle counts as not running, so awaiting it ends at once.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

namespace Scheduler {
namespace {

struct TimedCall {
  Ref<const Object> owner;
  Action<> action;
  double due;
  float period;
};

// Never freed: a routine's locals must not be destroyed after the statics that they use.
auto& runs = *new std::vector<std::shared_ptr<RoutineRun>>;
auto& timedCalls = *new std::vector<TimedCall>;

template <class Test>
void ResumeWhere(Test isDue) {
  // Routines started during the pass wait for the next one.
  for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
    RoutineRun& run = *runs[index];
    // Checked again after `isDue`, because testing a condition may throw or stop this very
    // routine.
    if (!run.isOver && isDue(run) && !run.isOver) run.Resume();
  }
}

void RunTimedCalls() {
  for (std::size_t index = 0, count = timedCalls.size(); index < count; ++index) {
    TimedCall& call = timedCalls[index];
    if (!call.owner || Time::PreciseNow() < call.due) continue;
    const Object& owner = *call.owner;
    // Counted from the due time, not from now, so lateness does not add up: a call due at 1.0 with
    // a period of 0.5 that runs at 1.01 is next due at 1.5.
    call.due += call.period;
    if (call.period <= 0.f) call.owner = {};
    // Runs a copy of the action, because it may add timed calls and so move the list's elements.
    Guarded(typeid(owner), Action<>(call.action));
  }
}

}  // namespace

RoutineHandle Prepare(Routine routine, const std::type_info& origin) {
  return RoutineHandle(runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine), origin)));
}

void LaunchNewest() {
  // Takes the last entry, so nothing may be prepared between `Prepare` and this call. An empty
  // routine is over from the start.
  if (RoutineRun& run = *runs.back(); !run.isOver) run.Resume();
}

void AddTimedCall(Ref<const Object> owner, Action<> action, float delay, float period) {
  timedCalls.push_back({owner, std::move(action), Time::PreciseNow() + delay - kDeadlineSlack, period});
}

void CancelTimedCalls(const Object& owner, const Action<>* action) {
  for (TimedCall& call : timedCalls) {
    // Clearing the owner cancels the call without shifting the list, which `RunTimedCalls` may be
    // walking.
    if (call.owner.Get() == &owner && (!action || call.action == *action)) call.owner = {};
  }
}

void ResumeAfterPhysics() {
  // Unlike `IsDue`, this ignores the frame in which the wait began, so a routine can wait for
  // several steps within one frame.
  ResumeWhere([](RoutineRun& run) { return run.kind == Wait::Kind::PhysicsStep; });
}

void ResumeAfterUpdate() {
  ResumeWhere([](RoutineRun& run) { return run.IsDue(); });
  RunTimedCalls();
}

void ResumeAtEndOfFrame() {
  ResumeWhere([](RoutineRun& run) { return run.kind == Wait::Kind::EndOfFrame; });
}

void Sweep() {
  std::erase_if(timedCalls, [](const TimedCall& call) { return !call.owner; });

  // Taken off the list first, because the destructors of their locals may start or stop others.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  std::erase_if(runs, [&ended](const std::shared_ptr<RoutineRun>& run) {
    if (run->isOver) ended.push_back(run);
    return run->isOver;
  });
  for (const auto& run : ended) {
    // Handles may still share the run, so its condition and coroutine frame are released
    // explicitly instead of with the last owner.
    run->condition = {};
    run->root = {};
  }
}

}  // namespace Scheduler
