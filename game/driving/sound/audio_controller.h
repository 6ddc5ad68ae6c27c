/*
 * Lets the game address the audio core by `StreamGroup` instead of by integer index. Volume, mute,
 * release and stop calls look up the group's container through `GetGroup` and act on it.
 * `PlaySound` comes in two families, one that returns the playing sound and one that plays on the
 * caller's source and returns a time. The methods are static, so no object is needed, and the
 * namespaces at the end offer part of the same as free functions.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream_container.h"

namespace Lumo {

/// The game's audio groups. Each value is the index of a group of the project settings.
enum class StreamGroup { FX, VOICE, MUSIC, AMBIENT, CUTSCENES };

/// The audio core, addressed by the game's groups. A negative volume means 1.
class AudioController : public Audio::AudioControllerBase {
 public:
  using Clips = std::vector<AudioClipPtr>;
  using Names = std::vector<std::string>;

  using AudioControllerBase::GetGroup;
  using AudioControllerBase::IsSoundPlaying;
  using AudioControllerBase::Release;
  using AudioControllerBase::StopSound;

  // The cast selects the inherited integer overload, so this does not call itself. Without the
  // using-declarations above, the overloads declared here would hide the inherited ones of the
  // same name.
  static Audio::AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }
  static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
  // Another name for `GetGroupVolume`, with the same result.
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }

  // These volumes are not saved.
  static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
  // The same with the arguments swapped. A scoped enum converts to neither float nor bool, so the
  // compiler can tell the three overloads apart.
  static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
  // Acts on the core's music or sounds volume as a whole, not on a single group.
  static void SetStreamsVolume(float volume, bool is_music);

  // True silences the group, false lets it sound again.
  static void MuteStreams(StreamGroup group, bool param, bool save_settings) {
    GetGroup(group).Mute(param, save_settings);
  }
  // The flag is turned round, because enabling means not muting: true passes false to `Mute`. The
  // choice is saved.
  static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
  static void Release(StreamGroup group) { GetGroup(group).Release(); }
  // Stops the name within this group only; the same sound in another group plays on.
  static int StopSound(std::string_view snd_name, StreamGroup group) {
    return GetGroup(group).StopSound(snd_name, 0.f);
  }
  // Looks in this one group, so a sound playing in another does not count.
  static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
    return GetGroup(group).IsSoundPlaying(snd_name, false);
  }

  // The only overload with defaults: a name alone plays once in `FX` at volume 1.
  static Audio::PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX,
                                       float volume_override = -1.f, bool loop = false);
  static Audio::PlayingSound PlaySound(AudioClipPtr clip, StreamGroup group, float volume_override, bool loop);
  /// `intervals` are the silences before the clips.
  static Audio::PlayingSound PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals,
                                       float volume_override, bool loop);
  // The one `interval` is the silence before each name; zero or less means none.
  static Audio::PlayingSound PlaySound(const Names& snd_name, StreamGroup group, float interval, float volume_override,
                                       bool loop);

  // The same on a source of the caller's. They answer with the seconds that the sound has left.
  static float PlaySound(std::string_view snd_name, Ref<AudioSource> custom_src, StreamGroup group,
                         float volume_override, bool loop, float pitch, Action<> on_complete);
  // `on_complete` is handed to the request before the sound starts, and the returned time is
  // measured just after.
  static float PlaySound(AudioClipPtr clip, Ref<AudioSource> custom_src, StreamGroup group, float volume_override,
                         bool loop, float pitch, Action<> on_complete);
  // Takes one silence per clip as a list, unlike the overload for names below.
  static float PlaySound(Clips clips, Ref<AudioSource> custom_src, StreamGroup group, std::vector<float> intervals,
                         float volume_override, bool loop, float pitch, Action<> on_complete);
  // The interval is repeated for each name, as in the overload without a source.
  static float PlaySound(const Names& snd_name, Ref<AudioSource> custom_src, StreamGroup group, float interval,
                         float volume_override, bool loop, float pitch, Action<> on_complete);
};

namespace AudioHandlerExtensions {

// The handler is taken by value, so callers must go on with the returned one; a copy that they
// kept does not get the group.
inline Audio::AudioHandler Group(Audio::AudioHandler handler, StreamGroup group) {
  return std::move(handler.Group(static_cast<int>(group)));
}
// The same as `Group`, under the name of a setter.
inline Audio::AudioHandler SetGroup(Audio::AudioHandler handler, StreamGroup group) {
  return Group(std::move(handler), group);
}
// Gives a reference to the group's own container, so changes made through it reach the group.
inline Audio::AudioStreamContainer& Container(StreamGroup type) { return AudioController::GetGroup(type); }

}  // namespace AudioHandlerExtensions

namespace Audio::Common {

// This answer also decides which switch `IsGroupSettingsMuted` consults.
inline bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
inline bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }
inline float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
/// Whether the player's switch for this kind of group is off.
inline bool IsGroupSettingsMuted(StreamGroup group) {
  // Only the mutes of `MUSIC` and `FX` serve as switches. If `VOICE` is not music-like, it answers
  // with the state of `FX`, whatever its own mute says.
  return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}

}  // namespace Audio::Common

}  // namespace Lumo
