#pragma once

/// The ear that every `AudioSource` plays to.
namespace AudioListener {

/// From 0 to 1; scales all sound.
float Volume();
void SetVolume(float volume);

/// While paused, sources stand still unless they ignore the listener's pause.
bool IsPaused();
void SetPaused(bool paused);

/// Moves every playing source on by `seconds` of real time. Called once in every logic frame.
void Advance(float seconds);

}  // namespace AudioListener
