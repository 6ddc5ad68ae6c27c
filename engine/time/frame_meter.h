#pragma once

/// How long a drawn frame really takes, which the game's own clocks never show. It differs from machine to machine, so
/// it is only for developers' displays.
namespace FrameMeter {

/// Of the last one; that of a logic frame where nothing runs in real time.
float Seconds();
/// For the application.
void Record(float seconds);

/// 0 for a frame that took no time.
constexpr float FramesPerSecond(float frameSeconds) { return frameSeconds > 0.f ? 1.f / frameSeconds : 0.f; }

}  // namespace FrameMeter
