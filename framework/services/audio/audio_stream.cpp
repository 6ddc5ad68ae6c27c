/*
 * Plays one sound at a time on an AudioSource, either a single clip or a sequence with pauses.
 * Play copies the listeners and settings from the handler, and a coroutine then waits for the end
 * and calls CompleteStream, which goes through Stop, where all cleanup happens. The sound's own
 * volume, pitch and mute are stored apart from the group's values and the time scale, and are
 * combined with them when written to the source. The source can disappear during play, so methods
 * check src before using it.
 */
#include "framework/services/audio/audio_stream.h"

#include "engine/math/scalar.h"
#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/core/utility/enum_names.h"
#include "framework/core/utility/utils.h"
#include "framework/services/audio/audio_handler.h"
#include "framework/services/audio/audio_stream_container.h"

namespace Lumo::Audio {

// The stream has to be held by a shared_ptr, because Play and Stop call shared_from_this.
std::shared_ptr<AudioStream> AudioStream::Create(AudioSource& source, AudioStreamContainer& container) {
  source.playOnAwake = false;
  std::shared_ptr<AudioStream> stream(new AudioStream(source, container));
  container.BindStream(stream);
  return stream;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
  if (!src) {
    LumoDebugExtensions::Error(LumoDebug::Audio, "Play is called on null AudioSource");
    return PlayingSound::Empty;
  }
  // A stream is used again for later sounds, so listeners of the previous one must go first.
  OnComplete.Clear();
  for (const Action<>& listener : handler.complete_action) OnComplete.Add(listener);
  OnStop.Clear();
  for (const Action<>& listener : handler.stop_action) OnStop.Add(listener);

  ++_soundNumber;
  _playing = true;
  _paused = false;
  src->ignoreListenerPause = handler.ignore_pause;
  SetOutputMixerGroup(handler.mixer_group);
  SetPitch(handler.pitch);
  SetMute(false);
  SetVolume(handler.volume);

  if (firstOnly) {
    PlaySingle(handler);
  } else {
    PlaySequence(handler);
  }
  return PlayingSound(shared_from_this());
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
  const AudioClipPtr& clip = handler.audio_clips.at(0);
  src->loop = handler.loop;
  src->SetClip(clip);
  // A start time beyond the end wraps around: 7 seconds into a 3 second clip begins at 1.
  src->SetTime(clip && handler.start_time > 0.f ? std::fmod(handler.start_time, clip->Length()) : 0.f);
  src->Play();
  // A looping clip has no end to watch for.
  if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
  LogClip("Play", false);
}

void AudioStream::PlaySequence(const AudioHandler& handler) {
  src->loop = false;
  src->SetTime(0.f);
  // Filled before the coroutine starts, as RunSequence dereferences it first thing. It holds
  // copies, so later changes to the handler do not reach the running sequence.
  _sequence = {handler.audio_clips, handler.intervals, handler.CalculateFullLength(), handler.repeats};
  _sequencePlaying = CoroutineHandler::Start(RunSequence(), false);

  if (!LumoDebugExtensions::IsEnabled(LumoDebug::Audio)) return;
  std::vector<std::string> names;
  for (const AudioClipPtr& clip : handler.audio_clips) names.push_back(clip ? clip->Name() : "");
  LumoDebugExtensions::Log(LumoDebug::Audio, "Playing sequence " + Utils::ConvertToString(names));
}

// Alternates between a pause and a clip, with delayNow telling which is due. Clips {A, B} with
// intervals {1, 0, 2} give 1 second of silence, A, B, then 2 seconds of silence before the pass
// ends.
Routine AudioStream::RunSequence() {
  AudioSequenceStream& sequence = *_sequence;
  while (src) {
    if (sequence.delayNow && sequence.index < sequence.intervals.size()) {
      sequence.delayNow = false;
      const float pause = sequence.intervals[sequence.index];
      const Wait wait = IgnoresListenerPause() ? RealSeconds(pause) : Seconds(pause);
      co_await wait;
    } else if (sequence.index < sequence.clips.size()) {
      sequence.delayNow = true;
      // A null entry plays nothing, but the wait below still takes a frame.
      if (const AudioClipPtr clip = sequence.clips[sequence.index++]) {
        src->SetClip(clip);
        src->Play();
      }
      co_await WaitForEndAudio();
    } else {
      // Repeats of 3 drop to 2 and then 1, which ends the loop after three passes. A negative
      // number is never lowered and so runs on.
      if (sequence.repeats == 0 || sequence.repeats == 1) break;
      if (sequence.repeats > 0) --sequence.repeats;
      sequence.Reset();
    }
  }
  // Stop resets _sequence, so the reference `sequence` must not be used after this call.
  CompleteStream();
}

/// Takes at least a frame. A source that is paused or held by the listener has not reached its end.
Routine AudioStream::WaitForEndAudio() {
  do {
    // The time scale can change while the clip plays, so the pitch is worked out anew each frame.
    if (_container.HandleTimeScale() && !IgnoresListenerPause()) SetPitch(_pitchSelf);
    co_await NextFrame();
  } while (src && (src->IsPlaying() || src->TimeSamples() != 0));
}

void AudioStream::StartSoundStopMonitor() {
  // At most one monitor runs, even when SetLoops asks for it repeatedly.
  if (!_soundStopMonitor.IsRunning()) _soundStopMonitor = CoroutineHandler::Start(CompleteAtEnd(), false);
}

void AudioStream::KillSoundStopMonitor() { std::exchange(_soundStopMonitor, {}).Stop(); }

Routine AudioStream::CompleteAtEnd() {
  co_await WaitForEndAudio();
  CompleteStream();
}

void AudioStream::CompleteStream() {
  if (!_playing) return;
  // Stop clears OnComplete, so the listeners are copied first. They run after Stop, when the
  // stream is idle again, and so after the OnStop listeners.
  const Event<> listeners = OnComplete;
  LogClip("Completed", false);
  Stop();
  Utils::Try("Audio On Complete", [&] { listeners(); });
}

void AudioStream::Stop(float fade_duration) {
  // The fade of an idle stream would run on into its next sound.
  if (!_playing || !src) return Stop();
  // A 3 second fade with 1 second of sound left is shortened to 1, so that it reaches silence
  // before the clip ends. A looping source has no such limit.
  if (!src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
  SetSmoothVolume(fade_duration, 0.f, [this] { Stop(); });
}

void AudioStream::Stop() {
  // Makes a repeated call do nothing, including one from an OnStop listener, since _playing is
  // already false by then.
  if (!_playing) return;
  // Unbinding or stopping a coroutine may release the last other reference to this stream, which
  // is still used down to the last line.
  const auto keptAlive = shared_from_this();
  std::exchange(_smoothVolumeChange, {}).Stop();
  std::exchange(_sequencePlaying, {}).Stop();
  _sequence.reset();
  // Streams on the group's own sources stay bound for the next sound; those on an outside source
  // are let go.
  if (!IsPooled()) _container.UnbindStream(*this);
  KillSoundStopMonitor();
  _playing = false;
  _paused = false;

  if (src) {
    LogClip("Stopped", false);
    src->Stop();
    src->SetClip(nullptr);
  } else {
    LumoDebugExtensions::Log(LumoDebug::Audio, "Stop is called on null AudioSource");
  }
  OnComplete.Clear();
  // Comes last, so that listeners find the stream already idle.
  OnStop.InvokeAndClear();
}

void AudioStream::Pause(bool pause) {
  if (!src) return LumoDebugExtensions::Error(LumoDebug::Audio, "Pause is called on null AudioSource");
  if (!_playing) return LumoDebugExtensions::Error(LumoDebug::Audio, "Pause is called on non-playing AudioStream");
  // Asking for the state that already holds does not touch the source again.
  if (pause == std::exchange(_paused, pause)) return;
  if (pause) {
    src->Pause();
  } else {
    src->UnPause();
  }
}

void AudioStream::SetVolume(float volume) {
  _volumeSelf = volume;
  OnGroupVolume(_container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float volume) {
  // An own volume of 0.5 in a group at 0.4 gives 0.2. Fades move only _volumeSelf, so the group's
  // volume can change in the middle of one.
  if (src) src->volume = _volumeSelf * volume;
}

void AudioStream::SetSmoothVolume(float duration, float target, Action<> callback) {
  // The replaced fade never reaches its callback, so a new fade during Stop(fade_duration) also
  // cancels that stop.
  std::exchange(_smoothVolumeChange, {}).Stop();
  if (duration > 0.f) target = Clamp01(target);
  if (duration > 0.f && target != _volumeSelf) {
    _smoothVolumeChange = CoroutineHandler::Start(Fade(duration, target, std::move(callback)), false);
  } else {
    SetVolume(target);
    callback();
  }
}

Routine AudioStream::Fade(float duration, float target, Action<> callback) {
  // Going from 0.8 to 0 in 2 seconds gives 0.4 per second. The caller has ruled out a duration of
  // 0. The loop ends only on exact equality, which relies on MoveTowards landing on the target.
  const float rate = std::abs(_volumeSelf - target) / duration;
  while (_volumeSelf != target) {
    const float seconds = IgnoresListenerPause() ? Time::UnscaledDelta() : Time::Delta();
    SetVolume(MoveTowards(_volumeSelf, target, rate * seconds));
    co_await NextFrame();
  }
  callback();
}

void AudioStream::SetPitch(float pitch) {
  _pitchSelf = pitch;
  // Pitch 1.2 at time scale 0.5 plays at 0.6. _pitchSelf stays at 1.2, so calling this every frame
  // does not compound the scale.
  if (src) src->pitch = _container.HandleTimeScale() && !IgnoresListenerPause() ? pitch * Time::Scale() : pitch;
}

void AudioStream::SetMute(bool mute) {
  _muteSelf = mute;
  // Either mute silences the source, and lifting the sound's own leaves the group's in force.
  if (src) src->mute = mute || _container.IsMuted();
}

void AudioStream::SetOutputMixerGroup(AudioMixerGroupPtr group) {
  if (src) src->outputMixerGroup = std::move(group);
}

void AudioStream::SetLoops(int repetitions) {
  if (!src) return;
  // A sequence never loops on the source, which would repeat one clip forever; RunSequence repeats
  // the whole list.
  src->loop = !_sequence && repetitions < 0;
  if (_sequence) {
    _sequence->repeats = repetitions;
  } else if (repetitions < 0) {
    // A looping clip must not be completed by a monitor left from before.
    KillSoundStopMonitor();
  } else if (repetitions <= 1) {
    StartSoundStopMonitor();
  } else {
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
        true);
  }
}

int AudioStream::Loops() const {
  if (_sequence) return _sequence->repeats;
  return src && src->loop ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
  if (_sequence) return _sequence->length;
  if (!_playing || !src || !src->Clip()) return PlayingSound::kNoSoundSeconds;
  // The position counts the clip's own seconds, which go by `pitch` times as fast as ours.
  return (src->Clip()->Length() - src->Time()) / _pitchSelf;
}

float AudioStream::GetLength() const {
  if (_sequence) return _sequence->length;
  // The sign of the pitch does not matter here: a 10 second clip at pitch -2 takes 5 seconds.
  return src && src->Clip() ? src->Clip()->Length() / std::abs(_pitchSelf) : 0.f;
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
  if (!_playing) return false;
  // Compares with the clip now on the source. During a pause in a sequence that is still the clip
  // before it.
  if (!searchInWholeSequence || !_sequence) return Utils::EqualsIgnoreCase(clip_name, GetClipName());
  return std::ranges::any_of(_sequence->clips, [clip_name](const AudioClipPtr& clip) {
    return clip && Utils::EqualsIgnoreCase(clip_name, clip->Name());
  });
}

std::string_view AudioStream::GetClipName() const {
  return src && src->Clip() ? std::string_view(src->Clip()->Name()) : std::string_view();
}

// The group's own sources hang under src_parent, which tells them apart from outside ones.
bool AudioStream::IsPooled() const { return IsAttachedTo(_container.src_parent); }

void AudioStream::LogClip(std::string_view msg, bool error) const {
  // Errors are written whatever the debug setting is.
  if (!error && !LumoSettings::Settings().audio_controller_debug) return;
  const std::string source = src ? src->gameObject.Name() : "source is missing";
  Log::Write(error ? Log::Level::Error : Log::Level::Info,
             fmt::format("Audio: {} [{}] {}", source, GetClipName(), msg));
}

}  // namespace Lumo::Audio
