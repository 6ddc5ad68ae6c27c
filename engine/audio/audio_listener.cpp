/*
 * Holds one volume and one pause flag for the whole program and passes each step on to the
 * sources, which read both when they work out their sound.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace AudioListener {
namespace {

float listenerVolume = 1.f;
bool listenerPaused = false;

}  // namespace

float Volume() { return listenerVolume; }

void SetVolume(float volume) { listenerVolume = std::clamp(volume, 0.f, 1.f); }

bool IsPaused() { return listenerPaused; }

void SetPaused(bool paused) { listenerPaused = paused; }

void Advance(float seconds) { AudioSource::AdvanceAll(seconds); }

}  // namespace AudioListener
