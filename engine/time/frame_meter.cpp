/*
 * Keeps the last recorded frame length, which starts as one logic frame.
 */
#include "engine/time/frame_meter.h"

#include "engine/time/time.h"

namespace FrameMeter {
namespace {
float lastSeconds = Time::kFrameSeconds;
}

float Seconds() { return lastSeconds; }

void Record(float seconds) { lastSeconds = seconds; }

}  // namespace FrameMeter
