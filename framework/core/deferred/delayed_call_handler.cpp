/*
 * Turns a delay and a callback into a routine of CoroutineHandler, or into a next-frame call when
 * the delay is very short. The handler asks whether to bind to the scene, the opposite of
 * `undestroyable`, hence the negations.
 */
#include "framework/core/deferred/delayed_call_handler.h"

#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/deferred/next_frame_call.h"

namespace Lumo::DelayedCallHandler {
namespace {

Wait Delay(float seconds, bool realtime) { return realtime ? RealSeconds(seconds) : Seconds(seconds); }

void RequireCallback(const Action<>& callback) {
  if (!callback) throw std::invalid_argument("callback cannot be null");
}

}  // namespace

RoutineHandle DelayedCall(Action<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(RealSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallScaled(Action<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable);
}

void StopDelayedCall(const RoutineHandle& handle) { CoroutineHandler::Stop(handle); }

RoutineHandle Invoke(Action<> callback, float time, bool realtime, bool undestroyable) {
  // Throws at the caller, not later when the delay is over.
  RequireCallback(callback);
  // In a frame of 0.016 seconds, a time of 0.01 is queued and 0.02 starts a routine. A queued call
  // cannot be stopped through the empty handle.
  if (time < Time::Delta()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable);
}

RoutineHandle InvokeRepeating(Action<> callback, float repeat_rate, bool realtime, bool undestroyable) {
  RequireCallback(callback);
  if (repeat_rate <= 0.f) throw std::invalid_argument("repeat_rate cannot be zero");
  return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

}  // namespace Lumo::DelayedCallHandler
