/*
 * Runs one audio group: it passes the group's volume, mute and pitch on to the streams, hands out
 * streams for new sounds, and finds or stops sounds by clip name. `_elements` holds the streams
 * that count as the group's own; they enter through `BindStream` and leave through `UnbindStream`.
 * Sounds played outside the pool are reached through the counter events, which `Count` raises with
 * a number that listeners may add to. A new sound goes through `OnPrepareNewSound`, which clears a
 * solo group, and `GetEmpty`, which finds a stream for it.
 */
#include "framework/services/audio/audio_stream_container.h"

#include "engine/math/scalar.h"
#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/services/audio/audio_stream.h"
#include "platform/preferences.h"

namespace Lumo::Audio {
namespace {

constexpr float kFadeStepSeconds = 0.2f;

GameObject& CreateHolder(const std::string& groupName) {
  GameObject& holder = GameObject::Create(fmt::format("[{}] AudioSources", groupName));
  KeepAcrossScenes(holder);
  return holder;
}

}  // namespace

// The initializers depend on the order in which the members are declared: the holder's name and
// both preference keys are built from `stream_type_name`, so that member has to stay ahead of
// `src_parent`, `_volume` and `_mute`.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(CreateHolder(stream_type_name)),
      _volume(SavedVolume()),
      _mute(IsSavedMuted()),
      _soloPlaying(settings.isSoloGroup) {}

float AudioStreamContainer::SavedVolume() const {
  // Whoever wrote the file, a setting is between silence and full.
  return Clamp01(Platform::Preferences::GetFloat(PreferenceKey(settings_volume_pref), 1.f));
}

bool AudioStreamContainer::IsSavedMuted() const {
  // Any stored number other than 1 reads as not muted.
  return Platform::Preferences::GetInt(PreferenceKey(settings_muted_pref)) == 1;
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) SaveVolume(volume);
  ApplyVolume(volume);
  _volume = volume;
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool save_prefs) {
  // A duration of zero or less must not reach `FadeVolume`, which divides by it.
  if (duration <= 0.f) return SetVolume(volume, save_prefs);
  if (save_prefs) SaveVolume(volume);
  // Two fades at once would pull `_volume` toward different targets, and neither loop might end.
  _fadeVolumeAction.Stop();
  _fadeVolumeAction = CoroutineHandler::Start(FadeVolume(Clamp01(volume), duration), false);
}

Routine AudioStreamContainer::FadeVolume(float target, float duration) {
  // The step is worked out once, from the volume at the start. Going from 1 to 0 in 2 seconds
  // gives 1 / 2 * 0.2 = 0.1, so ten steps. If `SetVolume` changes `_volume` meanwhile, the fade
  // goes on from there with the same step and takes more or less time than was asked for.
  const float step = std::abs(_volume - target) / duration * kFadeStepSeconds;
  // The exact comparison of floats relies on `MoveTowards` returning the target itself once it is
  // within one step.
  while (_volume != target) {
    _volume = MoveTowards(_volume, target, step);
    ApplyVolume(_volume);
    co_await RealSeconds(kFadeStepSeconds);
  }
}

void AudioStreamContainer::SaveVolume(float volume) const {
  Platform::Preferences::SetFloat(PreferenceKey(settings_volume_pref), volume);
  NextFrameCall::SavePrefs();
}

void AudioStreamContainer::ApplyVolume(float volume) {
  // With a multiplier of 0.5 and a volume of 0.8, streams and listeners both get 0.4.
  const float factor = group_settings.volume_multiplier * volume;
  for (const auto& stream : _elements) stream->OnGroupVolume(factor);
  Utils::Try("Audio group " + stream_type_name, [&] { OnGroupVolumeChanged(factor); });
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  _mute = param;
  if (save_prefs) {
    Platform::Preferences::SetInt(PreferenceKey(settings_muted_pref), param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Each stream is handed its own flag again, so a sound that was muted by itself keeps that state
  // when the group is unmuted. `_mute` has to be set before this, as streams can ask the group for
  // it.
  for (const auto& stream : _elements) stream->SetMute(stream->IsMuted());
  OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  _handleTimeScale = handle;
  for (const auto& stream : _elements) {
    // The source goes back to the sound's own pitch whether the handling is switched on or off. A
    // stream can outlive an outside source, hence the check.
    if (stream->src) stream->src->pitch = stream->Pitch();
  }
}

// Stopping a stream runs listeners that may bind and unbind streams, so the walks below go over a copy of the list.

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  // To the listeners of `OnStopSound` an empty name means all sounds, so it must not get as far as
  // `Count`.
  if (snd_name.empty()) return 0;
  LumoDebugExtensions::Log(LumoDebug::Audio, fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
  const std::string name(snd_name);  // It may belong to the very clip that is let go.
  int count = 0;
  for (const auto& stream : std::vector(_elements)) {
    if (!stream->IsPlayingClip(name, true)) continue;
    stream->Stop(fade_duration);
    ++count;
  }
  // If two streams were stopped here and a listener adds one of its own, the result is 3.
  return Count(OnStopSound, name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  // The copy also shares ownership, so a stream that its group lets go of during `Stop` lives
  // until the loop is over.
  const std::vector streams = _elements;
  for (const auto& stream : streams) stream->Stop(fade_duration);
  // Raised even when no stream is bound, so that sounds outside the pool are told to stop as well.
  // The starting number takes in idle streams of the pool.
  Count(OnStopSound, {}, static_cast<int>(streams.size()));
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!_soloPlaying) return;
  int count = 0;
  for (const auto& stream : std::vector(_elements)) {
    // `Stop` drops completion listeners without calling them, so code that waits for the end of
    // this sound would wait forever. The sound is left playing beside the new one and an error is
    // logged.
    if (stream->HasCompletionListeners()) {
      LumoDebugExtensions::Error(
          LumoDebug::Audio,
          fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                      stream_type_name, stream->GetClipName()));
    } else {
      stream->Stop(0.f);
      ++count;
    }
  }
  Count(OnStopSound, {}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
  if (snd_name.empty()) return false;
  const auto playsIt = [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); };
  // Listeners are asked only if none of the group's own streams has the clip; one that adds to the
  // zero answers yes.
  return std::ranges::any_of(_elements, playsIt) || Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
  return std::ranges::any_of(_elements, &AudioStream::IsPlaying) || Count(OnSoundPlayingRequest, {}, 0) > 0;
}

std::optional<PlayingSound> AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  if (snd_name.empty()) return std::nullopt;
  // The search follows the order of binding, so with the clip in two streams the one bound first
  // is returned, not the one started last.
  for (const auto& stream : _elements) {
    if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(stream);
  }
  return std::nullopt;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
  std::vector<PlayingSound> sounds;
  for (const auto& stream : _elements) {
    if (stream->IsPlaying()) sounds.emplace_back(stream);
  }
  return sounds;
}

// A stream counts as free until it is played. Two calls without a `Play` in between can return the
// same stream, so start the sound before asking for another.
std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  for (const auto& stream : _elements) {
    // Streams on outside sources are passed over even when idle, because those sources belong to
    // someone else.
    if (stream->IsPooled() && !stream->IsPlaying()) return stream;
  }
  LumoDebugExtensions::Log(LumoDebug::Audio, "Creating new stream on group " + stream_type_name);
  return AudioStream::Create(src_parent->Add<AudioSource>(), *this);
}

void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) { _elements.push_back(std::move(stream)); }

// Compares addresses and does nothing if the stream is not bound. This may release the last owner,
// so the reference should not be used afterwards unless the caller holds a pointer of its own.
void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  std::erase_if(_elements, [&stream](const auto& element) { return element.get() == &stream; });
}

// `counter` is a local copy that listeners change through the event's `int&`; the sum is read
// after all of them have run.
int AudioStreamContainer::Count(const CounterEvent& event, std::string_view snd_name, int counter) const {
  Utils::Try("Audio group " + stream_type_name, [&] { event(snd_name, counter); });
  return counter;
}

}  // namespace Lumo::Audio
