#include "platform/calendar.h"

#include <ctime>

namespace Platform::Calendar {
namespace {

std::function<Instant()>& Clock() {
  static std::function<Instant()> clock;
  return clock;
}

std::chrono::seconds OffsetFromUtc(Instant instant) {
  const std::time_t time = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Instant Now() {
  return Clock() ? Clock()() : std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void SetClock(std::function<Instant()> clock) { Clock() = std::move(clock); }

LocalTime ToLocal(Instant instant) { return LocalTime(instant.time_since_epoch() + OffsetFromUtc(instant)); }

Instant FromLocal(LocalTime time) {
  // The offset depends on the answer, so a first guess finds the right side of a change to summer time.
  const Instant asIfUtc(time.time_since_epoch());
  return asIfUtc - OffsetFromUtc(asIfUtc - OffsetFromUtc(asIfUtc));
}

}  // namespace Platform::Calendar
