#pragma once

#include <functional>

#include "engine/time/routine.h"
#include "engine/time/time.h"

/// Calls `apply` in every frame with the share of the scaled seconds that has passed: at once with 0, last with 1.
inline Routine OverTime(float seconds, std::function<void(float progress)> apply) {
  for (float elapsed = 0.f; elapsed < seconds; elapsed += Time::Delta()) {
    apply(elapsed / seconds);
    co_await NextFrame();
  }
  apply(1.f);
}
