/*
 * Keeps the process's one audio controller: the master volume, the list of sound groups and a flag
 * that says whether new sounds may start. The static methods reach it through Started, which
 * builds it on first use from the saved volume and the project settings. Volume, mute, stop and
 * release calls are then passed on to the groups. Scene loader events release the sounds and close
 * the flag when the screen is dark, and reopen it as the load advances.
 */
#include "framework/services/audio/audio_controller_base.h"

#include <deque>

#include "engine/audio/audio_listener.h"
#include "engine/math/scalar.h"
#include "framework/core/events/ads_interop.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/lumo_settings.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace Lumo::Audio {
namespace {

/// Below this master volume adverts are muted too.
constexpr float kInaudibleVolume = 0.01f;
/// Past this much of a scene's load, its sounds may start.
constexpr float kPlayableLoadProgress = 0.5f;

// Declared ahead because the Controller constructor subscribes both, while their bodies need
// Started, which in turn needs Controller.
void OnSceneTransitionStart();
void OnSceneLoadProgressChange(float percent);

struct Controller {
  Controller() {
    // Whoever wrote the file, the master volume is between silence and full.
    const float volume = Clamp01(Platform::Preferences::GetFloat(AudioControllerBase::main_volume_settings_pref, 1.f));
    AudioListener::SetVolume(volume);
    AudioListener::SetPaused(false);
    // A saved volume of 0.005 mutes adverts although it is not quite zero; 0.01 itself does not.
    ADS::AdsInterop::SetMuteSounds(volume < kInaudibleVolume);
    for (const AudioGroupSettings& settings : LumoSettings::Settings().audio_groups) {
      // The size before the insertion is the new group's index, so the first group gets the
      // default name for 0.
      groups.emplace_back(settings, AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size())));
    }
    SceneLoaderBase::OnScreenObscured.Add(&OnSceneTransitionStart);
    SceneLoaderBase::OnLoadProgressChange.Add(&OnSceneLoadProgressChange);
  }

  // A deque leaves its elements in place when one is added at the end. GetGroup and GetGroups hand
  // out references and pointers to them, which a growing vector would invalidate.
  std::deque<AudioStreamContainer> groups;
  bool valid_play = true;
};

/// Never destroyed: components stop their sounds for as long as the process runs.
Controller& Started() {
  // The constructor runs once, on the first call. Nothing it calls may come back to Started,
  // because re-entering the initialisation of a static is undefined behaviour.
  static Controller& controller = *new Controller;
  return controller;
}

void OnSceneTransitionStart() {
  AudioControllerBase::ReleaseLeaveMusic();
  Started().valid_play = false;
}

// At exactly 0.5 new sounds are still refused; at 0.51 they may start.
void OnSceneLoadProgressChange(float percent) { Started().valid_play = percent > kPlayableLoadProgress; }

}  // namespace

void AudioControllerBase::Init() { Started(); }

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  // The controller has to exist first. Built later, it would put the saved volume back over the
  // one set here; in the same way it would undo an early Pause.
  Init();
  AudioListener::SetVolume(volume);
  // An unsaved change stops at the listener: neither the preference nor the muting of adverts
  // follows it.
  if (!save_prefs) return;
  Platform::Preferences::SetFloat(main_volume_settings_pref, volume);
  ADS::AdsInterop::SetMuteSounds(volume < kInaudibleVolume);
}

float AudioControllerBase::GetVolume() {
  Init();
  return AudioListener::Volume();
}

void AudioControllerBase::Pause(bool param) {
  Init();
  AudioListener::SetPaused(param);
}

bool AudioControllerBase::IsPaused() {
  Init();
  return AudioListener::IsPaused();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (AudioStreamContainer& group : Started().groups) group.Mute(mute, save_prefs);
}

bool AudioControllerBase::IsEnabledSounds() {
  // One unmuted group is enough. With no groups at all, all_of is true and the answer is false.
  return !IsMuted() && !std::ranges::all_of(Started().groups, &AudioStreamContainer::IsMuted);
}

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
  return std::ranges::any_of(Started().groups, [&](const AudioStreamContainer& group) {
    return group.IsSoundPlaying(snd_name, searchInWholeSequence);
  });
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
  const std::string name(snd_name);  // It may belong to the very clip that is let go.
  int count = 0;
  for (AudioStreamContainer& group : Started().groups) count += group.StopSound(name, fade_duration);
  return count;
}

void AudioControllerBase::Release(bool leave_music) {
  for (AudioStreamContainer& group : Started().groups) {
    // With leave_music off every group is released; with it on, the music-like ones play on.
    if (!leave_music || !group.IsMusicLike()) group.Release();
  }
}

void AudioControllerBase::ReleaseLeaveMusic() { Release(true); }

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
  // Init comes first so that the constructor's own subscription is there to be removed; a later
  // construction would add it again. Removing before adding keeps it single when this is switched
  // on twice.
  Init();
  SceneLoaderBase::OnScreenObscured.Remove(&OnSceneTransitionStart);
  if (enabled) SceneLoaderBase::OnScreenObscured.Add(&OnSceneTransitionStart);
}

bool AudioControllerBase::IsValidPlay() {
  Controller& controller = Started();
  // Once no level is loading the flag is opened again, so a load that never reported passing the
  // halfway mark cannot keep the game silent.
  if (!SceneLoaderBase::IsLoadingLevel()) controller.valid_play = true;
  return controller.valid_play;
}

// With two groups configured, index 4 adds plain groups 2, 3 and 4 and returns the last. A
// negative index skips the loop and turns into a huge unsigned number, for which at() throws
// std::out_of_range.
AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
  std::deque<AudioStreamContainer>& groups = Started().groups;
  // A settings record that lists fewer groups than the game addresses must not take the sound, or the game, down.
  while (index >= 0 && static_cast<std::size_t>(index) >= groups.size()) {
    const int added = static_cast<int>(groups.size());
    Log::Warning("ProjectSettings lists no audio group {}; a plain one is made", added);
    groups.emplace_back(AudioGroupSettings{}, AudioGroupSettings::GetDefaultNameGroup(added));
  }
  return groups.at(static_cast<std::size_t>(index));
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
  std::vector<AudioStreamContainer*> groups;
  for (AudioStreamContainer& group : Started().groups) groups.push_back(&group);
  return groups;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
  std::vector<AudioStreamContainer*> groups = GetGroups();
  // Erases the groups of the other kind: false leaves the sound groups, true the music-like ones.
  // The controller's own list is untouched, as these are pointers in a copy.
  std::erase_if(groups, [music_like](const AudioStreamContainer* group) { return group->IsMusicLike() != music_like; });
  return groups;
}

}  // namespace Lumo::Audio
