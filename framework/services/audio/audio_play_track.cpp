/*
 * Lets the sequencer play sounds through AudioHandler requests. RefreshTrack writes the track's
 * settings into the request of each sound asset, and CreatePlayable later puts the clip in and
 * hands out a copy as an AudioPlayBehaviour, which starts, fades and stops the sound. The refresh
 * has to come first, since SetStretching works on the pitch that it sets.
 */
#include "framework/services/audio/audio_play_track.h"

#include "engine/math/scalar.h"
#include "framework/core/diagnostics/catched_exception.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/audio/audio_group_settings.h"
#include "framework/services/localization/localization_manager.h"

namespace Lumo::Timeline {
namespace {

/// A shorter standard duration was never measured.
constexpr double kShortestStandardSeconds = 0.1;
/// Beyond these a stretched voice would sound like someone else.
constexpr float kLowestStretchPitch = 0.85f;
constexpr float kHighestStretchPitch = 1.15f;

}  // namespace

void AudioPlayBehaviour::OnPlay() {
  // The sequencer decides when the sound ends. Without this call, a clip shorter than its place on
  // the timeline would give up its stream before OnStop.
  playing = stream.DisableManagedStopCall().Start();
  playing.allowWarnings = false;
}

void AudioPlayBehaviour::OnFrame(float /*time*/, float weight) {
  // A weight of 0.5 on a request volume of 0.8 plays at 0.4.
  if (stream.volume > 0.f) playing.Volume(weight * stream.volume);
}

void AudioPlayBehaviour::OnStop() { std::exchange(playing, {}).Stop(); }

double AudioPlayAsset::CalculateDuration(const AudioClip& clip) {
  // 88200 samples at 44100 per second last 2 seconds. Without the cast, an integer division could
  // drop the fraction.
  return static_cast<double>(clip.Samples()) / clip.Frequency();
}

double AudioPlayAsset::CalculatePitch(const AudioClip& clip, double required_duration) {
  // A 3 second clip that must fit into 2 seconds needs pitch 1.5.
  return CalculateDuration(clip) / required_duration;
}

std::unique_ptr<Playable> AudioPlayAsset::CreatePlayable(Director& director) {
  if (audio.stream.audio_clips.empty()) return nullptr;
  // An unscaled director runs on while the game is paused, and the sound has to keep up with it.
  if (director.IsUnscaled()) audio.stream.IgnorePause(true);
  return std::make_unique<AudioPlayBehaviour>(audio);
}

// An AudioPlayName has no clip before its first CreatePlayable, so until then it reports the
// default.
double AudioPlayAsset::Duration() const { return audio.stream.audio_clips.empty() ? kDefaultDuration : total_duration; }

int AudioPlayAsset::Capabilities() const {
  return kClipIn | kSpeedMultiplier | kBlending | (audio.stream.loop ? kLooping : kNone);
}

std::unique_ptr<Playable> AudioPlayClip::CreatePlayable(Director& director) {
  RefreshState();
  return AudioPlayAsset::CreatePlayable(director);
}

std::string AudioPlayClip::ToString() const { return clip ? "Clip: " + clip->Name() : std::string(displayName); }

void AudioPlayClip::RefreshState() {
  // Cleared first, so that an asset whose clip was taken away does not play the old one.
  audio.stream.audio_clips.clear();
  if (!clip) return;
  total_duration = CalculateDuration(*clip);
  audio.stream.audio_clips = {clip};
}

AudioClipPtr AudioPlayName::GetClip(std::string_view clipName) { return LocalizationManager::GetSound(clipName); }

std::unique_ptr<Playable> AudioPlayName::CreatePlayable(Director& director) {
  audio.stream.audio_clips.clear();
  if (const AudioClipPtr clip = clipName.empty() ? nullptr : GetClip(clipName)) {
    SetStretching(*clip);
    audio.stream.audio_clips = {clip};
  }
  return AudioPlayAsset::CreatePlayable(director);
}

std::string AudioPlayName::ToString() const { return clipName.empty() ? std::string(displayName) : "Res: " + clipName; }

void AudioPlayName::SetStretching(const AudioClip& clip) {
  total_duration = CalculateDuration(clip);
  if (!allow_stretching) return;
  // In the standard language, or while no length has been measured, the line is not stretched: its
  // length at the current pitch becomes the measure for later translations.
  if (LocalizationManager::GetLanguage() == LumoSettings::Settings().audio_standard_lang ||
      standard_duration < kShortestStandardSeconds) {
    standard_duration = total_duration / std::abs(audio.stream.pitch);
    return;
  }
  const auto pitch = static_cast<float>(CalculatePitch(clip, standard_duration));
  // With a standard of 4 seconds, a 4.4 second translation gets pitch 1.1 and lasts 4. One of 6
  // seconds would need 1.5, is held at 1.15 and still lasts about 5.2. The result replaces the
  // speed that the track had set.
  audio.stream.Pitch(Clamp(pitch, kLowestStretchPitch, kHighestStretchPitch));
  total_duration /= audio.stream.pitch;
}

void AudioPlayTrack::OnEnable(const ::Timeline& timeline) {
  _timelineName = timeline.name;
  RefreshTrack();
}

void AudioPlayTrack::RefreshTrack() {
  // Try wraps the whole loop, so an exception in one clip leaves those after it without the
  // track's settings.
  Utils::Try("Audio Track", [&] {
    for (TimelineClip& clip : clips) RefreshClip(clip);
  });
}

void AudioPlayTrack::RefreshClip(TimelineClip& clip) {
  ClipAsset* asset = clip.asset.get();
  if (!asset) return;
  auto* sound = dynamic_cast<AudioPlayAsset*>(asset);
  if (!sound) {
    Log::Error("Lumo Audio Track found not supported Clip of {} with name {} in Timeline: {}", TypeName(typeid(*asset)),
               asset->name, _timelineName);
    return;
  }
  Audio::AudioHandler& request = sound->audio.stream;
  // These setters are refused or forwarded while a sound plays, but the asset's own request is
  // never started here, only its copies are.
  request.Group(group).AllowDuplicate(allowDuplicate).MixerGroup(mixerGroup).StartTime(clip.clipIn).Pitch(clip.speed);
  clip.displayName = sound->ToString();
}

void AudioPlayTrack::ResetName() { name = "Play " + Audio::AudioGroupSettings::GetDefaultNameGroup(group); }

}  // namespace Lumo::Timeline
