/*
 * Keeps each source's position by its own clock and steers a device voice along with it. Play and
 * SetTime only note that a voice is needed; the next Advance opens it at the present position.
 * Advance works out the sound afresh at each step, so changes to volume, pitch or loop are heard
 * from the next one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_listener.h"

namespace {

/// The speeds that the device can keep up with.
constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 8.f;

// Never freed: sources may outlive the statics.
std::vector<AudioSource*>& AllSources() {
  static auto* sources = new std::vector<AudioSource*>;
  return *sources;
}

}  // namespace

AudioSource::AudioSource() : AudioSource(Setup{}) {}

AudioSource::AudioSource(Setup setup)
    : volume(setup.volume),
      pitch(setup.pitch),
      loop(setup.loop),
      playOnAwake(setup.playOnAwake),
      _clip(std::move(setup.clip)) {
  AllSources().push_back(this);
}

AudioSource::~AudioSource() { std::erase(AllSources(), this); }

void AudioSource::Play() {
  if (!_clip || !IsActiveAndEnabled()) return;
  // A time set beforehand serves for one start. Without it, Play begins again from 0, even while
  // already playing.
  if (!std::exchange(_cued, false)) _positionSeconds = 0.0;
  _state = State::Playing;
  _needsVoice = true;
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _positionSeconds = 0.0;
  _cued = false;
  _voice = {};
}

void AudioSource::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::UnPause() {
  if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

int AudioSource::TimeSamples() const {
  if (!_clip) return 0;
  // A source that has started reports at least 1, so that it differs from one stopped at the
  // beginning.
  return std::max(SamplePosition(), _state == State::Stopped ? 0 : 1);
}

void AudioSource::SetTime(float seconds) {
  if (!_clip) return;
  // The comparison also turns a NaN into 0.
  _positionSeconds = seconds > 0.f ? std::min(seconds, _clip->Length()) : 0.f;
  _cued = true;
  _needsVoice = true;
}

void AudioSource::AdvanceAll(float seconds) {
  for (AudioSource* source : AllSources()) {
    if (source->_state != State::Stopped) source->Advance(seconds);
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// `_clip` is set here: AdvanceAll skips stopped sources, Play refuses to start without a clip, and
// SetClip stops before it changes one.
void AudioSource::Advance(float seconds) {
  if (std::exchange(_needsVoice, false)) {
    _voice = Platform::Voice(_clip->Open(SamplePosition()), {_clip->Channels(), _clip->Frequency()}, Sound());
  }
  const Platform::VoiceSettings sound = Sound();
  _voice.Set(sound);
  if (sound.paused) return;

  _cued = false;
  // Uses the same limited pitch as the voice, so the two keep together: at pitch 2, a step of 0.5
  // s moves 1 s.
  _positionSeconds += seconds * sound.pitch;
  if (_positionSeconds < _clip->Length()) return;
  if (loop) {
    // The voice loops by itself, so only the clock is wrapped: in a clip of 2 s, 2.5 becomes 0.5.
    _positionSeconds = std::fmod(_positionSeconds, _clip->Length());
  } else {
    // The device is a little behind the clock; the end of a word must not be cut off.
    _voice.RingOut();
    // Only after RingOut, since Stop drops the voice.
    Stop();
  }
}

int AudioSource::SamplePosition() const {
  // A position at the very end would give an index one past the last sample.
  return std::min(static_cast<int>(_positionSeconds * _clip->Frequency()), _clip->Samples() - 1);
}

Platform::VoiceSettings AudioSource::Sound() const {
  const float busVolume = outputMixerGroup ? outputMixerGroup->volume : 1.f;
  const bool isHeld = AudioListener::IsPaused() && !ignoreListenerPause;
  // Muting takes only the gain, so the clock runs on. A pitch of 0 or less pauses the source, as
  // the clamp alone would let it creep on at the lowest speed.
  return {.gain = mute ? 0.f : std::clamp(volume, 0.f, 1.f) * busVolume * AudioListener::Volume(),
          .pitch = std::clamp(pitch, lowestPitch, highestPitch),
          .loop = loop,
          .paused = _state == State::Paused || isHeld || !(pitch > 0.f)};
}
