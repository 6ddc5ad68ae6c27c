#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/audio/audio_handler.h"
#include "framework/services/audio/audio_stream_container.h"

class RectTransform;

namespace Lumo::Audio {

/// All sound plays through the groups of this controller, one for each group of the project settings. It sets itself
/// up on first use. When a scene change has darkened the screen it stops everything but music, and refuses new sounds
/// until the next scene is half loaded.
class AudioControllerBase {
 public:
  static constexpr std::string_view main_volume_settings_pref = "LumoMainVolume";
  /// In a list of names, "||0.5" is half a second of silence.
  static constexpr std::string_view PAUSE = "||";

  /// Applies the saved volumes. Any other call does so too, if it is the first.
  static void Init();

  /// A request for sounds by name, in the player's language. Names that are not found are left out.
  static AudioHandler Play(const std::vector<std::string>& sound);
  static AudioHandler Play(std::initializer_list<std::string_view> sound);
  static AudioHandler Play(std::string_view sound) { return Play({sound}); }
  static AudioHandler Play(std::vector<AudioClipPtr> clip);
  static AudioHandler Play(AudioClipPtr clip) { return Play(std::vector{std::move(clip)}); }
  static AudioHandler PlayRandom(const std::vector<std::string>& sound);
  static AudioHandler PlayRandom(const std::vector<AudioClipPtr>& clip);
  // These start at once, or join the same clip when it is playing. A negative volume means 1.
  static PlayingSound PlayMusic(std::string_view name, float volume = -1.f, bool loop = true);
  static PlayingSound PlayMusic(AudioClipPtr clip, float volume = -1.f, bool loop = true);
  static PlayingSound PlayVoice(std::string_view snd_name, float volume_override = -1.f, bool loop = false);
  static AudioClipPtr GetSound(std::string_view snd_name);

  /// The master volume. What is saved reaches the disk with the next save of the preferences.
  static void SetVolume(float volume, bool save_prefs);
  static float GetVolume();
  static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0.f : 1.f, save_prefs); }
  static bool IsMuted() { return GetVolume() == 0.f; }
  static void Pause(bool param);
  static bool IsPaused();

  /// The volume of every group that is not music-like.
  static void SetSoundsVolume(float volume, bool save_prefs);
  static void SetMusicVolume(float volume, bool save_prefs);
  static void MuteAllStreams(bool mute, bool save_prefs);
  static void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
  /// Whether anything could be heard.
  static bool IsEnabledSounds();

  static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = true);
  /// Returns how many sounds were stopped.
  static int StopSound(std::string_view snd_name, float fade_duration = 0.f);
  static void Release(bool leave_music);
  static void ReleaseLeaveMusic();
  /// While this is off, the dark screen of a scene change neither stops nor refuses sounds.
  static void ReleaseOnChangeScene(bool enabled);
  static bool IsValidPlay();

  /// Throws for an index that the settings do not configure.
  static AudioStreamContainer& GetGroup(int index);
  static std::vector<AudioStreamContainer*> GetGroups();
  static std::vector<AudioStreamContainer*> GetGroups(bool music_like);

  /// An entry of the hidden menu.
  static void AddMuteMusicToHiddenMenu(RectTransform& parent);
};

namespace LanguageAudio {

inline AudioClipPtr GetSoundByName(std::string_view name, bool /*multilanguage*/) {
  return AudioControllerBase::GetSound(name);
}

}  // namespace LanguageAudio

}  // namespace Lumo::Audio
