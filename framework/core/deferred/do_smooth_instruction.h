#pragma once

#include "engine/math/vector.h"
#include "engine/scene/event.h"
#include "engine/time/routine.h"

namespace Lumo {

/// Moves a number or a vector to a target at constant speed and reports each value:
/// `StartRoutine(DoSmoothInstruction(0.f, 1.f, 0.2f, onChange).SetUnscaleTime(true).Run())`.
/// With a duration of 0 every run lands at once.
class DoSmoothInstruction {
 public:
  DoSmoothInstruction(float current, float target, float duration, Action<float> onChange);
  DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Action<Vec3> onChange);

  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  DoSmoothInstruction& OnComplete(Action<> complete);
  /// `loopCount` runs in all, or without end when it is negative. With `likeYoyo` every other run goes back.
  DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
  /// Runs from the target to the current value instead.
  DoSmoothInstruction& From();

  /// A routine that steps a copy of this instruction once a frame.
  Routine Run() const { return Steps(*this); }

 private:
  static Routine Steps(DoSmoothInstruction instruction);
  /// False when the last run has ended.
  bool Step();

  Vec3 _startValue;
  Vec3 _current;
  Vec3 _target;
  float _multiplier;  // Units per second; 0 when there is no way to go or no time to take.
  bool _unscaledTime = false;
  int _loopCount = 0;  // Runs after this one.
  bool _likeYoyo = false;
  Event<> _complete;
  Action<float> _changeFloat;
  Action<Vec3> _changeVector;
};

}  // namespace Lumo
