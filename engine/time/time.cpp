/*
 * Keeps all clocks in one record, which `BeginFrame` advances by a fixed frame and
 * `NextPhysicsStep` divides into physics steps.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace Time {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kPhysicsStep = 0.02;
constexpr double kRoundingSlack = 1e-9;

struct Clocks {
  double now = 0.0;
  double realNow = 0.0;
  double sceneLoad = 0.0;
  std::int64_t frames = 0;
  std::int64_t physicsSteps = 0;
  float scale = 1.f;
  float delta = kFrameSeconds;
  bool inPhysicsStep = false;
};
constinit Clocks clocks;

}  // namespace

float Delta() { return clocks.inPhysicsStep ? kPhysicsStepSeconds : clocks.delta; }
float Now() { return static_cast<float>(clocks.now); }
float RealNow() { return static_cast<float>(clocks.realNow); }
float SinceSceneLoad() { return static_cast<float>(clocks.now - clocks.sceneLoad); }
std::int64_t FrameCount() { return clocks.frames; }
float Scale() { return clocks.scale; }
void SetScale(float scale) { clocks.scale = std::max(0.f, scale); }
double PreciseNow() { return clocks.now; }
double PreciseRealNow() { return clocks.realNow; }

void BeginFrame() {
  // Multiplied from the frame count, so rounding errors do not add up. The scaled clock must be
  // summed, as its scale can change.
  clocks.realNow = static_cast<double>(++clocks.frames) * kFrame;
  clocks.now += kFrame * clocks.scale;
  clocks.delta = kFrameSeconds * clocks.scale;
}

bool NextPhysicsStep() {
  // Steps follow scaled time: at scale 1 the first frame reaches 0.0167 and has no step, the
  // second reaches 0.0333 and has the one at 0.02.
  clocks.inPhysicsStep = static_cast<double>(clocks.physicsSteps + 1) * kPhysicsStep <= clocks.now + kRoundingSlack;
  if (clocks.inPhysicsStep) ++clocks.physicsSteps;
  return clocks.inPhysicsStep;
}

void MarkSceneLoad() { clocks.sceneLoad = clocks.now; }

}  // namespace Time
