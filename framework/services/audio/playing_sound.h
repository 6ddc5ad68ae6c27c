#pragma once

#include <memory>

#include "engine/audio/audio_source.h"

namespace Lumo::Audio {

class AudioStream;

/// The handle of a started sound; copy it freely. It is alive until the sound ends or is stopped and dead for good
/// afterwards, even when the stream goes on to another sound. On a dead handle the setters do nothing.
class PlayingSound {
 public:
  /// The handle of a sound that did not start.
  static const PlayingSound Empty;
  /// What a dead handle gives as its length and its time left.
  static constexpr float kNoSoundSeconds = 0.1f;

  constexpr PlayingSound() = default;
  /// A handle of whatever the stream is playing now.
  explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);

  bool IsPlaying() const;
  bool IsSequence() const;
  bool IsPaused() const;
  bool Mute() const;
  bool IgnoreListenerPause() const;
  float Volume() const;
  float Pitch() const;
  bool Loop() const;
  /// Negative when the sound repeats without end.
  int Loops() const;
  /// The position in the current clip.
  float Time() const;
  /// Of a sequence, its whole length.
  float TimeLeft() const;
  float Length() const;
  AudioClipPtr Clip() const;
  AudioMixerGroupPtr MixerGroup() const;
  /// Empty unless the sound plays on one of its group's own sources.
  Ref<AudioSource> TryGetSource() const;

  /// A negative volume means 1.
  PlayingSound Volume(float volume) const;
  PlayingSound Pitch(float pitch) const;
  PlayingSound Mute(bool mute) const;
  PlayingSound MixerGroup(AudioMixerGroupPtr group) const;
  PlayingSound Time(float seconds) const;
  PlayingSound Pause(bool pause) const;
  PlayingSound Loops(int repetitions) const;
  PlayingSound Loop(bool loop) const;
  PlayingSound FadeVolume(float target, float duration, Action<> callback = {}) const;
  /// For when the sound ends by itself. On a dead handle the callback runs at the next frame.
  PlayingSound OnComplete(Action<> callback) const;
  /// For when the sound ends in any way. On a dead handle the callback runs at the next frame.
  PlayingSound OnStop(Action<> callback) const;

  void Stop() const;
  void Stop(float fade_duration) const;
  /// Lets go of the sound, which plays on.
  void Dispose() { _stream.reset(); }

  PlayingSound Wait() const { return *this; }
  /// Waits for the end of the sound; for one that a scene change refused, until sounds may start again.
  ::Wait operator co_await() const;

  /// Whether the handle is alive.
  explicit operator bool() const { return Stream() != nullptr; }
  explicit operator float() const { return TimeLeft(); }
  /// All dead handles are equal.
  bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
  /// Unlike `==`, false for dead handles.
  bool Equals(const PlayingSound& other) const { return other.IsPlaying() && *this == other; }
  std::size_t GetHashCode() const { return std::hash<std::shared_ptr<AudioStream>>()(Stream()); }

  /// Whether using the handle after the sound has ended is worth a log line.
  bool allowWarnings = false;

 private:
  /// Null when dead.
  std::shared_ptr<AudioStream> Stream() const;
  std::shared_ptr<AudioStream> StreamOrWarn() const;

  std::weak_ptr<AudioStream> _stream;
  /// Which of the stream's sounds is meant.
  unsigned _soundNumber = 0;
};

}  // namespace Lumo::Audio
