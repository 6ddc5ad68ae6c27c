#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/events/safe_event.h"
#include "framework/services/audio/playing_sound.h"

namespace Lumo::Audio {

class AudioHandler;
class AudioStreamContainer;

/// How far a stream has come in a list of clips.
struct AudioSequenceStream {
  void Reset() {
    index = 0;
    delayNow = true;
  }

  /// Null entries are skipped.
  std::vector<AudioClipPtr> clips;
  /// The pause before each clip, and perhaps one after the last.
  std::vector<float> intervals;
  float length = 0.f;
  /// The passes that are left, this one included; negative for no end.
  int repeats = 0;
  std::size_t index = 0;
  /// The pause before `index` is still due.
  bool delayNow = true;
};

/// One source of a group, with the state of the sound that it plays. The group owns it: a pooled stream for good, one
/// on an outside source until its sound stops.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  static constexpr std::string_view wrongOnCompleteSubscribe =
      "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
      "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when sound "
      "is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

  /// A stream that is bound to the group.
  static std::shared_ptr<AudioStream> Create(AudioSource& source, AudioStreamContainer& container);

  /// With `firstOnly` the first clip plays straight on the source; otherwise the request plays as a sequence.
  PlayingSound Play(const AudioHandler& handler, bool firstOnly);
  void Pause(bool pause);
  /// Completion listeners are dropped, not called.
  void Stop();
  void Stop(float fade_duration);
  /// The sound has ended by itself.
  void CompleteStream();

  void SetVolume(float volume);
  void SetSmoothVolume(float duration, float target, Action<> callback);
  void SetPitch(float pitch);
  void SetMute(bool mute);
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(AudioMixerGroupPtr group);
  /// `volume` includes the group's multiplier.
  void OnGroupVolume(float volume);

  void StartSoundStopMonitor();
  void KillSoundStopMonitor();

  /// True from `Play` to `Stop`, paused or not.
  bool IsPlaying() const { return _playing; }
  bool IsPaused() const { return _paused; }
  // The sound's own, apart from the group's.
  bool IsMuted() const { return _muteSelf; }
  float Volume() const { return _volumeSelf; }
  float Pitch() const { return _pitchSelf; }
  int Loops() const;
  bool IgnoresListenerPause() const { return src && src->ignoreListenerPause; }
  bool IsSequence() const { return _sequence.has_value(); }
  /// Tells the sounds of one stream apart.
  unsigned SoundNumber() const { return _soundNumber; }

  /// Of a sequence, its whole length.
  float GetTimeLeft() const;
  float GetLength() const;
  /// Names are compared without regard to case.
  bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
  std::string_view GetClipName() const;
  bool IsAttachedTo(Ref<GameObject> object) const { return src && object == src->gameObject; }
  bool IsPooled() const;
  bool HasCompletionListeners() const { return OnComplete.HasListeners(); }
  explicit operator bool() const { return static_cast<bool>(src); }

  /// An outside source may be destroyed while it plays.
  const Ref<AudioSource> src;
  Event<> OnComplete;
  SafeEvent<> OnStop;

 private:
  AudioStream(AudioSource& source, AudioStreamContainer& container) : src(source), _container(container) {}

  void PlaySingle(const AudioHandler& handler);
  void PlaySequence(const AudioHandler& handler);
  Routine RunSequence();
  Routine WaitForEndAudio();
  Routine CompleteAtEnd();
  Routine Fade(float duration, float target, Action<> callback);
  void LogClip(std::string_view msg, bool error) const;

  AudioStreamContainer& _container;
  unsigned _soundNumber = 0;
  bool _playing = false;
  bool _paused = false;
  bool _muteSelf = false;
  float _volumeSelf = 1.f;
  float _pitchSelf = 1.f;
  std::optional<AudioSequenceStream> _sequence;
  // These use `this`; `Stop` ends them all before the group may let go of the stream.
  RoutineHandle _sequencePlaying;
  RoutineHandle _soundStopMonitor;
  RoutineHandle _smoothVolumeChange;
};

}  // namespace Lumo::Audio
