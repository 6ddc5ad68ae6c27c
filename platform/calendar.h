#pragma once

#include <chrono>
#include <functional>

/// The date and the time of day. Nothing else reads the machine's clock, so a test can travel in time.
namespace Platform::Calendar {

/// Counted from 1970-01-01 00:00 UTC.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
/// What a clock on the wall shows in the machine's time zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

Instant Now();
/// Makes `clock` answer `Now()`; an empty one means the machine's clock again.
void SetClock(std::function<Instant()> clock);

LocalTime ToLocal(Instant instant);
Instant FromLocal(LocalTime time);

}  // namespace Platform::Calendar
