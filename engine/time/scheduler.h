#pragma once

#include "engine/scene/action.h"
#include "engine/time/routine.h"

/// Runs routines and timed calls. Components and the frame use it; other code uses those.
namespace Scheduler {

/// Registers the routine without running it. `origin` names its owner in error lines.
RoutineHandle Prepare(Routine routine, const std::type_info& origin);
/// Runs the routine prepared last up to its first wait.
void LaunchNewest();

/// A `period` of 0 calls once. The call is dropped when `owner` is destroyed.
void AddTimedCall(Ref<const Object> owner, Action<> action, float delay, float period);
/// Those of `owner` that equal `action`; all of them when it is null.
void CancelTimedCalls(const Object& owner, const Action<>* action);

void ResumeAfterPhysics();
void ResumeAfterUpdate();
void ResumeAtEndOfFrame();
/// Frees the routines that have ended. Not while one is running.
void Sweep();

}  // namespace Scheduler
