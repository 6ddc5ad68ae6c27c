#pragma once

#include <cstdint>

/// The game's clocks, in seconds. They advance with logic frames only, so "real" time is simply unscaled.
namespace Time {

inline constexpr float kFrameSeconds = 1.f / 60.f;
inline constexpr float kPhysicsStepSeconds = 0.02f;

/// The scaled length of this frame; inside a physics step, the length of that step.
float Delta();
constexpr float UnscaledDelta() { return kFrameSeconds; }

float Now();
float RealNow();
/// Scaled.
float SinceSceneLoad();
std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame. Negative values count as 0.
void SetScale(float scale);

/// The clocks at full precision, for deadlines that must hold after hours of play.
double PreciseNow();
double PreciseRealNow();

// For the frame.
void BeginFrame();
/// Enters the next physics step, or answers false when this frame has none left.
bool NextPhysicsStep();
void MarkSceneLoad();

}  // namespace Time
