/*
 * Implements the handle through which game code controls a started sound. A handle holds a weak
 * pointer to its stream and the number of the sound it was made for, and its methods find the
 * stream again on every call. `Stream` does this silently, while `StreamOrWarn` may log that the
 * sound is over. Getters then fall back to a neutral value, and setters return a handle so that
 * calls can be chained.
 */
#include "framework/services/audio/playing_sound.h"

#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/settings/editor_bridge.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream.h"

namespace Lumo::Audio {

// `constinit` has this built before any dynamic initialization runs, so static objects in other
// files may use it in their constructors.
constinit const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
  // An idle stream gives the same dead handle as a null one. `allowWarnings` stays false in it, so
  // a sound that never started causes no log lines later.
  if (!stream || !stream->IsPlaying()) return;
  allowWarnings = true;
  _stream = stream;
  _soundNumber = stream->SoundNumber();
}

std::shared_ptr<AudioStream> PlayingSound::Stream() const {
  auto stream = _stream.lock();
  // The number matters because streams are reused. If a handle was made for sound 4 and the stream
  // now plays sound 5, the pointer still locks and the stream is playing, but the handle is dead.
  return stream && stream->IsPlaying() && stream->SoundNumber() == _soundNumber ? stream : nullptr;
}

std::shared_ptr<AudioStream> PlayingSound::StreamOrWarn() const {
  auto stream = Stream();
  if (!stream && allowWarnings)
    LumoDebugExtensions::Log(LumoDebug::Audio, "Can not access the stream because it is already completed!");
  return stream;
}

bool PlayingSound::IsPlaying() const { return Stream() != nullptr; }

bool PlayingSound::IsSequence() const {
  // Uses the silent lookup, as `Length`, `Clip` and `Stop` do, so asking after the end leaves no
  // trace in the log.
  const auto stream = Stream();
  return stream && stream->IsSequence();
}

bool PlayingSound::IsPaused() const {
  const auto stream = StreamOrWarn();
  return stream && stream->IsPaused();
}

bool PlayingSound::Mute() const {
  const auto stream = StreamOrWarn();
  return stream && stream->IsMuted();
}

bool PlayingSound::IgnoreListenerPause() const {
  const auto stream = StreamOrWarn();
  return stream && stream->IgnoresListenerPause();
}

float PlayingSound::Volume() const {
  const auto stream = StreamOrWarn();
  return stream ? stream->Volume() : 1.f;
}

float PlayingSound::Pitch() const {
  const auto stream = StreamOrWarn();
  return stream ? stream->Pitch() : 1.f;
}

bool PlayingSound::Loop() const { return Loops() == -1; }

int PlayingSound::Loops() const {
  const auto stream = StreamOrWarn();
  return stream ? stream->Loops() : 0;
}

float PlayingSound::Time() const {
  const auto stream = StreamOrWarn();
  // The stream may still be playing when its outside source has been destroyed, so both are
  // checked.
  return stream && stream->src ? stream->src->Time() : 0.f;
}

float PlayingSound::TimeLeft() const {
  const auto stream = StreamOrWarn();
  return stream ? stream->GetTimeLeft() : kNoSoundSeconds;
}

float PlayingSound::Length() const {
  const auto stream = Stream();
  return stream ? stream->GetLength() : kNoSoundSeconds;
}

AudioClipPtr PlayingSound::Clip() const {
  const auto stream = Stream();
  return stream && stream->src ? stream->src->Clip() : nullptr;
}

AudioMixerGroupPtr PlayingSound::MixerGroup() const {
  const auto stream = StreamOrWarn();
  return stream && stream->src ? stream->src->outputMixerGroup : nullptr;
}

Ref<AudioSource> PlayingSound::TryGetSource() const {
  const auto stream = StreamOrWarn();
  return stream && stream->IsPooled() ? stream->src : nullptr;
}

PlayingSound PlayingSound::Volume(float volume) const {
  if (const auto stream = StreamOrWarn()) stream->SetVolume(volume < 0.f ? 1.f : volume);
  return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
  if (const auto stream = StreamOrWarn()) stream->SetPitch(pitch);
  return *this;
}

PlayingSound PlayingSound::Mute(bool mute) const {
  if (const auto stream = StreamOrWarn()) stream->SetMute(mute);
  return *this;
}

PlayingSound PlayingSound::MixerGroup(AudioMixerGroupPtr group) const {
  if (const auto stream = StreamOrWarn()) stream->SetOutputMixerGroup(std::move(group));
  return *this;
}

PlayingSound PlayingSound::Time(float seconds) const {
  if (const auto stream = StreamOrWarn(); stream && stream->src) stream->src->SetTime(seconds);
  return *this;
}

PlayingSound PlayingSound::Pause(bool pause) const {
  if (const auto stream = StreamOrWarn()) stream->Pause(pause);
  return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
  if (const auto stream = StreamOrWarn()) stream->SetLoops(repetitions);
  return *this;
}

// Turning the loop off sets the repeats to 0 and does not stop the sound.
PlayingSound PlayingSound::Loop(bool loop) const { return Loops(loop ? -1 : 0); }

PlayingSound PlayingSound::FadeVolume(float target, float duration, Action<> callback) const {
  const PlayingSound self = *this;  // The callback may destroy whatever holds this handle.
  // On a dead handle the callback is dropped, whereas `OnComplete` and `OnStop` would still run
  // theirs.
  if (const auto stream = StreamOrWarn()) stream->SetSmoothVolume(duration, target, std::move(callback));
  return self;
}

PlayingSound PlayingSound::OnComplete(Action<> callback) const {
  if (const auto stream = StreamOrWarn()) {
    // This only logs, and only in the editor; the listener is added either way, since the loop may
    // be ended later.
    if (EditorBridge::isEditor && stream->Loops() < 0)
      LumoDebugExtensions::Error(LumoDebug::Audio, AudioStream::wrongOnCompleteSubscribe);
    stream->OnComplete.Add(std::move(callback));
  } else if (callback) {
    // Code that subscribes after a short sound is over still gets its call, and not from inside
    // this method. A dead handle does not know how its sound ended, so the callback also runs
    // after a `Stop`. An empty callback is ignored.
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound PlayingSound::OnStop(Action<> callback) const {
  if (const auto stream = StreamOrWarn()) {
    stream->OnStop.Add(std::move(callback));
  } else if (callback) {
    // The sound has already ended in some way, which is all that this callback waits for.
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

void PlayingSound::Stop() const {
  // Stopping a sound that is already over is normal and is not logged.
  if (const auto stream = Stream()) stream->Stop();
}

void PlayingSound::Stop(float fade_duration) const {
  if (const auto stream = Stream()) stream->Stop(fade_duration);
}

::Wait PlayingSound::operator co_await() const {
  // The condition holds its own copy of the handle, so the wait goes on if the original is
  // destroyed or disposed of. The copy has only a weak pointer and does not keep the stream alive.
  return Until([sound = *this] { return !sound && AudioControllerBase::IsValidPlay(); });
}

}  // namespace Lumo::Audio
