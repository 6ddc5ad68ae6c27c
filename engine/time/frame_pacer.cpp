#include "engine/time/frame_pacer.h"

#include <algorithm>

#include "engine/time/time.h"

namespace {

/// How early a frame may run, and how late an extra one, in frames. Without this slack the jitter of a 60 Hz display
/// would give two frames in one refresh and none in the next.
constexpr double kSlack = 0.25;

}  // namespace

int FramePacer::FramesDue(double elapsedSeconds) {
  _framesOwed = std::min(_framesOwed + elapsedSeconds / Time::kFrameSeconds, kMostFramesPerDraw + kSlack);
  if (_framesOwed < 1.0 - kSlack) return 0;
  const int frames = std::max(1, static_cast<int>(_framesOwed - kSlack));
  _framesOwed -= frames;
  return frames;
}

double FramePacer::SecondsUntilNextFrame() const {
  return std::max(0.0, (1.0 - kSlack - _framesOwed) * Time::kFrameSeconds);
}
