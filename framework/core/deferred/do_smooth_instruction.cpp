/*
 * Moves a value towards its target once a frame and reports each step. Numbers travel as the x of
 * a vector, so one Step serves both kinds. Run copies the instruction, so the loops, time scale
 * and callbacks must be set before it.
 */
#include "framework/core/deferred/do_smooth_instruction.h"

#include "engine/time/time.h"
#include "framework/core/utility/utils.h"

namespace Lumo {

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Action<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0.f, 0.f), Vec3(target, 0.f, 0.f), duration, nullptr) {
  _changeFloat = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Action<Vec3> onChange)
    : _startValue(current),
      // Without a duration the value is there at once, so that `From` has nothing to exchange.
      _current(duration > 0.f ? current : target),
      _target(target),
      _multiplier(duration > 0.f ? Utils::CalcMultiplier(current, target, duration) : 0.f),
      _changeVector(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  _unscaledTime = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action<> complete) {
  _complete.Add(std::move(complete));
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
  // Counts the runs after the first: 3 becomes 2, 0 acts like 1, and a negative count never
  // reaches 0.
  _loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
  _likeYoyo = likeYoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(_current, _target);
  return *this;
}

Routine DoSmoothInstruction::Steps(DoSmoothInstruction instruction) {
  while (instruction.Step()) co_await NextFrame();
}

bool DoSmoothInstruction::Step() {
  const float seconds = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // At a speed of 5 units per second, a frame of 0.02 seconds moves the value by 0.1.
  _current = _multiplier > 0.f ? MoveTowards(_current, _target, _multiplier * seconds) : _target;
  const bool hasArrived = Approximately(_current, _target);
  // Removes the rounding rest, so the last value reported is exactly the target.
  if (hasArrived) _current = _target;
  _changeFloat(_current.x);
  _changeVector(_current);
  if (!hasArrived) return true;

  if (_loopCount == 0) {
    _complete();
    return false;
  }
  if (_likeYoyo) {
    // After a run from 0 to 1 the start becomes 1 and the target 0, so the next run goes back from
    // where the value stands.
    _target = std::exchange(_startValue, _current);
  } else {
    _current = _startValue;
  }
  if (_loopCount > 0) --_loopCount;
  return true;
}

}  // namespace Lumo
