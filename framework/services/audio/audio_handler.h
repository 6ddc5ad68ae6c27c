#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/services/audio/playing_sound.h"

namespace Lumo::Audio {

class AudioStreamContainer;

/// A request to play one clip or a list of them. Nothing sounds until it is started:
///
///     PlayingSound sound = AudioControllerBase::Play("Horn").Group(0).Volume(0.5f).Start();
class AudioHandler {
 public:
  AudioHandler() = default;
  explicit AudioHandler(std::vector<AudioClipPtr> clips) : audio_clips(std::move(clips)) {}

  // Refused, with an error line, while the sound plays.
  AudioHandler& Group(int index);
  AudioHandler& LikeVoice();
  AudioHandler& LikeMusic();
  /// When not allowed, a request for a clip that already plays in the group joins that sound.
  AudioHandler& AllowDuplicate(bool allow);
  /// The sound plays on while the game is paused, and its pauses and fades run on real time.
  AudioHandler& IgnorePause(bool ignore);
  /// The seconds of silence before each clip; one more entry is a silence at the end.
  AudioHandler& Intervals(std::vector<float> seconds);
  /// Lengthens the silences that there are, or takes these when there are none.
  AudioHandler& AddIntervals(const std::vector<float>& seconds);
  /// Where a single clip begins.
  AudioHandler& StartTime(float seconds);

  // These go to the sound while it plays, and are stored otherwise.
  /// A negative volume means 1.
  AudioHandler& Volume(float value);
  AudioHandler& Loop(bool value);
  /// 0 and 1 play once; a negative number repeats without end.
  AudioHandler& Loops(int repetitions);
  AudioHandler& Pitch(float value);
  AudioHandler& MixerGroup(AudioMixerGroupPtr group);
  AudioHandler& OnComplete(Action<> callback);
  AudioHandler& OnStop(Action<> callback);

  AudioHandler& SetVolume(float value) { return Volume(value); }
  AudioHandler& SetLoop(bool value) { return Loop(value); }
  AudioHandler& SetPitch(float value) { return Pitch(value); }
  AudioHandler& SetIgnorePause(bool ignore) { return IgnorePause(ignore); }
  AudioHandler& SetIntervals(std::vector<float> seconds) { return Intervals(std::move(seconds)); }
  AudioHandler& SetMixerGroup(AudioMixerGroupPtr group) { return MixerGroup(std::move(group)); }
  /// Has no effect: give an outside source to `Start`.
  AudioHandler& Source(Ref<AudioSource> /*custom_source*/) { return *this; }
  /// Has no effect on a device, where a request that is never started is not reported.
  AudioHandler& DisableWarning() { return *this; }
  /// A single clip then keeps its stream after its end, until someone stops it.
  AudioHandler& DisableManagedStopCall();

  bool Loop() const { return loop; }
  float Pitch() const { return pitch; }
  float Volume() const { return volume; }

  /// Plays on `source`, or on one of the group's own when that is empty.
  PlayingSound Start(Ref<AudioSource> source = {});
  PlayingSound Play(Ref<AudioSource> source = {}) { return Start(source); }
  /// Starts the sound unless it is playing.
  PlayingSound Playing();
  PlayingSound Wait() { return Playing(); }
  /// Speaks in the voice group, telling `animation_action` true now and false when the phrase is complete. While the
  /// group is muted nothing happens and there is no handle.
  std::optional<PlayingSound> StartPhrase(Action<bool> animation_action = {});

  bool IsSoundStarted() const { return playingSound.IsPlaying(); }
  /// The seconds that one pass through the clips and the pauses before them will take.
  float CalculateFullLength() const;
  /// The seconds that the sound has left; it starts the sound unless that is playing.
  explicit operator float();

  bool loop = false;
  float volume = 1.f;
  int stream_group_id = 0;
  bool duplicates_allowed = true;
  bool ignore_pause = false;
  bool managed_call_stop = true;
  int repeats = 0;
  float pitch = 1.f;
  float start_time = 0.f;
  std::vector<float> intervals;
  AudioMixerGroupPtr mixer_group;
  std::vector<Action<>> complete_action;
  std::vector<Action<>> stop_action;
  /// Entries after the first may be null.
  std::vector<AudioClipPtr> audio_clips;
  PlayingSound playingSound;

 private:
  bool CanChange(std::string_view item) const;
  PlayingSound InternalStart(Ref<AudioSource> source);
  PlayingSound Join(PlayingSound sound) const;
};

}  // namespace Lumo::Audio
