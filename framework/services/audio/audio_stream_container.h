#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/safe_event.h"
#include "framework/services/audio/audio_group_settings.h"
#include "framework/services/audio/playing_sound.h"

namespace Lumo::Audio {

/// One audio group: a pool of streams that outlives scenes, with a saved volume and mute.
class AudioStreamContainer final : public Object {
 public:
  /// An empty name means all sounds. Whoever plays sounds outside the pool adds theirs to the count.
  using CounterEvent = Event<std::string_view /*snd_name*/, int& /*counter*/>;

  static constexpr std::string_view settings_volume_pref = "lumogroupvolume";
  static constexpr std::string_view settings_muted_pref = "lumogroupmuted";

  AudioStreamContainer(AudioGroupSettings settings, std::string name);

  float Volume() const { return _volume; }
  /// A fade that is running goes on toward its own target.
  void SetVolume(float volume, bool save_prefs = false);
  /// Fades in real time. What is saved is the target.
  void SetVolume(float volume, float duration, bool save_prefs);
  float VolumeMultiplierForStreams() const { return _volume * group_settings.volume_multiplier; }

  void Mute(bool param, bool save_prefs);
  bool IsMuted() const { return _mute; }
  /// The player's setting, as saved, from 0 to 1: a volume or mute that is not saved, such as a cut-scene's silence,
  /// leaves these.
  float SavedVolume() const;
  bool IsSavedMuted() const;
  bool IsMusicLike() const { return group_settings.isMusicLike; }
  bool Solo() const { return _soloPlaying; }
  void SetSolo(bool solo) { _soloPlaying = solo; }
  /// Whether pitches follow the time scale.
  bool HandleTimeScale() const { return _handleTimeScale; }
  void SetHandleTimeScale(bool handle);

  /// Stops every sound that has the clip anywhere in it, and returns how many.
  int StopSound(std::string_view snd_name, float fade_duration);
  void StopSounds(float fade_duration);
  void Release() { StopSounds(0.f); }

  bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const;
  bool IsSoundPlayingAny() const;
  /// The first sound that has the clip anywhere in it.
  std::optional<PlayingSound> GetPlaying(std::string_view snd_name) const;
  std::vector<PlayingSound> GetAllPlaying() const;

  // For play requests and streams.
  /// A solo group stops what it is playing.
  void OnPrepareNewSound();
  std::shared_ptr<AudioStream> GetEmpty();
  void BindStream(std::shared_ptr<AudioStream> stream);
  void UnbindStream(const AudioStream& stream);

  const std::string stream_type_name;
  const AudioGroupSettings group_settings;
  /// Carries the pooled sources.
  const Ref<GameObject> src_parent;

  CounterEvent OnSoundPlayingRequest;
  CounterEvent OnStopSound;
  /// Gives the volume times the group's multiplier.
  Event<float> OnGroupVolumeChanged;
  SafeEvent<bool> OnGroupMuted;

 private:
  std::string PreferenceKey(std::string_view prefix) const { return std::string(prefix) + stream_type_name; }
  void SaveVolume(float volume) const;
  void ApplyVolume(float volume);
  Routine FadeVolume(float target, float duration);
  int Count(const CounterEvent& event, std::string_view snd_name, int counter) const;

  std::vector<std::shared_ptr<AudioStream>> _elements;
  float _volume;
  bool _mute;
  bool _soloPlaying;
  bool _handleTimeScale = false;
  RoutineHandle _fadeVolumeAction;
};

}  // namespace Lumo::Audio
