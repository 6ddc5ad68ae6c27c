#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "platform/sound_output.h"

/// A named bus whose volume scales the sources that play through it.
struct AudioMixerGroup {
  std::string name;
  float volume = 1.f;
};
using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

/// Plays one clip at a time, the same from wherever it stands. It keeps its position on the engine's own clock, so it
/// behaves alike when muted and when there is no sound device; the time scale does not touch it. Disabling it stops it.
class AudioSource final : public Component {
 public:
  struct Setup {
    AudioClipPtr clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool playOnAwake = true;
  };
  AudioSource();
  explicit AudioSource(Setup setup);
  ~AudioSource() override;

  /// Starts the clip anew, or from the position set since it last stopped. Does nothing without a clip or while the
  /// source is not active and enabled.
  void Play();
  /// Also returns to position 0, as reaching the end does.
  void Stop();
  /// Keeps the position.
  void Pause();
  void UnPause();
  /// True from the call of `Play` on. False while paused by `Pause`, but true while held by the listener's pause.
  bool IsPlaying() const { return _state == State::Playing; }

  const AudioClipPtr& Clip() const { return _clip; }
  /// Another clip stops the one that is playing.
  void SetClip(AudioClipPtr clip);

  /// The position in the clip, in seconds and in samples. The latter is never 0 between `Play` and the end.
  float Time() const { return static_cast<float>(_positionSeconds); }
  int TimeSamples() const;
  void SetTime(float seconds);

  // Changes to these are heard from the next frame on.
  /// From 0 to 1.
  float volume = 1.f;
  /// The speed; at 0 and below the sound stands still.
  float pitch = 1.f;
  bool mute = false;
  bool loop = false;
  bool ignoreListenerPause = false;
  /// Plays whenever the source is enabled.
  bool playOnAwake = true;
  AudioMixerGroupPtr outputMixerGroup;

  /// See `AudioListener::Advance`.
  static void AdvanceAll(float seconds);

 private:
  enum class State { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override;

  void Advance(float seconds);
  int SamplePosition() const;
  Platform::VoiceSettings Sound() const;

  AudioClipPtr _clip;
  State _state = State::Stopped;
  double _positionSeconds = 0.0;
  /// The position that `SetTime` chose has not been played from yet.
  bool _cued = false;
  /// The voice starts with the next frame, once the caller has finished setting the source up.
  bool _needsVoice = false;
  Platform::Voice _voice;
};
