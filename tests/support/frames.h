#pragma once

#include "engine/frame.h"
#include "engine/math/scalar.h"
#include "engine/time/time.h"

inline void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrame();
}

/// Real seconds.
inline void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::kFrameSeconds)); }

/// False when the condition did not come true in time.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition condition, float timeoutSeconds = 30.f) {
  for (int left = RoundToInt(timeoutSeconds / Time::kFrameSeconds); left > 0 && !condition(); --left) RunFrame();
  return condition();
}
