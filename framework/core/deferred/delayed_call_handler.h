#pragma once

#include "engine/scene/action.h"
#include "engine/time/routine.h"

/// Calls after a delay. They end with the current scene unless `undestroyable`.
namespace Lumo::DelayedCallHandler {

/// After `t` real seconds.
RoutineHandle DelayedCall(Action<> callback, float t, bool undestroyable = false);
/// After `t` scaled seconds.
RoutineHandle DelayedCallScaled(Action<> callback, float t, bool undestroyable = false);
void StopDelayedCall(const RoutineHandle& handle);

/// A time shorter than this frame goes to the next-frame queue and gives no handle. Throws for an empty callback.
RoutineHandle Invoke(Action<> callback, float time, bool realtime, bool undestroyable = false);
/// The first call comes after a whole period. Throws for an empty callback and for a rate that is not above 0.
RoutineHandle InvokeRepeating(Action<> callback, float repeat_rate, bool realtime, bool undestroyable = false);

}  // namespace Lumo::DelayedCallHandler
