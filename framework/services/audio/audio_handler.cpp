/*
 * Collects the settings of a sound request, starts it and forwards later changes. Until the sound
 * plays, setters write to the handler's own fields; while it plays, they either go to playingSound
 * or are refused through CanChange. InternalStart takes the group's container, then joins a sound
 * that is already playing there or has an AudioStream read this handler. Group, intervals and
 * start time therefore have to be set before Start.
 */
#include "framework/services/audio/audio_handler.h"

#include "framework/core/deferred/delayed_call_handler.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream.h"

namespace Lumo::Audio {
namespace {

/// How long a request that a scene change refused seems to play.
constexpr float kRefusedSoundSeconds = 1.f;

}  // namespace

// Asks whether the sound plays now, not whether Start was ever called, so a handler whose sound
// has ended can be set up again.
bool AudioHandler::CanChange(std::string_view item) const {
  if (!IsSoundStarted()) return true;
  LumoDebugExtensions::Error(LumoDebug::Audio, fmt::format("Can't be changed {} after start", item));
  return false;
}

AudioHandler& AudioHandler::Group(int index) {
  if (CanChange("Group")) stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::LikeVoice() { return Group(AudioGroupSettings::VOICE); }

AudioHandler& AudioHandler::LikeMusic() { return Group(AudioGroupSettings::MUSIC); }

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (CanChange("AllowDuplicate")) duplicates_allowed = allow;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (CanChange("Ignore Pause")) ignore_pause = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> seconds) {
  if (CanChange("Intervals")) intervals = std::move(seconds);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& seconds) {
  // With silences {1, 2}, adding {0.5, 0.5, 3} gives {1.5, 2.5}: entries beyond the existing ones
  // are dropped.
  if (intervals.empty()) return Intervals(seconds);
  if (!CanChange("Intervals")) return *this;
  for (std::size_t i = 0; i < std::min(intervals.size(), seconds.size()); ++i) intervals[i] += seconds[i];
  return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
  if (CanChange("StartTime")) start_time = seconds;
  return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
  if (IsSoundStarted()) {
    playingSound.Volume(value);
  } else {
    volume = value < 0.f ? 1.f : value;
  }
  return *this;
}

AudioHandler& AudioHandler::Loop(bool value) { return Loops(value ? -1 : 0); }

AudioHandler& AudioHandler::Loops(int repetitions) {
  if (IsSoundStarted()) {
    playingSound.Loops(repetitions);
  } else {
    repeats = repetitions;
    // The two fields go together: PlaySingle reads loop, while a sequence counts repeats.
    loop = repetitions < 0;
  }
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  if (IsSoundStarted()) {
    playingSound.Pitch(value);
  } else {
    pitch = value;
  }
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(AudioMixerGroupPtr group) {
  if (IsSoundStarted()) {
    playingSound.MixerGroup(std::move(group));
  } else {
    mixer_group = std::move(group);
  }
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Action<> callback) {
  if (IsSoundStarted()) {
    playingSound.OnComplete(std::move(callback));
  } else if (callback) {
    complete_action.push_back(std::move(callback));
  }
  return *this;
}

AudioHandler& AudioHandler::OnStop(Action<> callback) {
  if (IsSoundStarted()) {
    playingSound.OnStop(std::move(callback));
  } else if (callback) {
    stop_action.push_back(std::move(callback));
  }
  return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
  managed_call_stop = false;
  return *this;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) { return playingSound = InternalStart(source); }

PlayingSound AudioHandler::Playing() { return IsSoundStarted() ? playingSound : Start(); }

PlayingSound AudioHandler::InternalStart(Ref<AudioSource> source) {
  if (audio_clips.empty()) {
    // With nothing to play, the sound counts as both completed and stopped, so code waiting on
    // either still goes on. The calls come in the next frame, after the caller has its return
    // value.
    for (const Action<>& listener : complete_action) NextFrameCall::Add(listener);
    for (const Action<>& listener : stop_action) NextFrameCall::Add(listener);
    return PlayingSound::Empty;
  }
  if (!AudioControllerBase::IsValidPlay()) {
    // A refused request reports only a stop, after a delay, and does not count as completed.
    for (const Action<>& listener : stop_action)
      DelayedCallHandler::Invoke(listener, kRefusedSoundSeconds, false, false);
    return PlayingSound::Empty;
  }

  AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
  // Only the name of the first clip is compared, also when the request is a sequence.
  if (!duplicates_allowed && audio_clips.front()) {
    if (const auto same = group.GetPlaying(audio_clips.front()->Name())) return Join(*same);
  }
  // Comes after the duplicate check, so joining a sound does not run it.
  group.OnPrepareNewSound();
  const auto stream = source ? AudioStream::Create(*source, group) : group.GetEmpty();
  // The flag picks PlaySingle. One clip with repeats of -1 passes the test and loops on the source
  // itself, but repeats of 3 or any interval needs a sequence.
  const PlayingSound sound = stream->Play(*this, audio_clips.size() == 1 && repeats <= 1 && intervals.empty());
  complete_action.clear();
  return sound;
}

// The running sound takes on this request's listeners, volume, pitch, mixer group and repetition.
// Its position stays, and the start time and intervals of this request are not used.
PlayingSound AudioHandler::Join(PlayingSound sound) const {
  for (const Action<>& listener : complete_action) sound.OnComplete(listener);
  for (const Action<>& listener : stop_action) sound.OnStop(listener);
  sound.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
  return sound.IsSequence() ? sound.Loops(repeats) : sound.Loop(loop);
}

std::optional<PlayingSound> AudioHandler::StartPhrase(Action<bool> animation_action) {
  // Skipped for a running sound, because Group would refuse the change and log an error.
  if (!IsSoundStarted()) LikeVoice();
  // Checked before animation_action is told true, so a muted group never sets the animation going.
  if (AudioControllerBase::GetGroup(stream_group_id).IsMuted()) return std::nullopt;
  if (animation_action) {
    animation_action(true);
    OnComplete([animation_action] { animation_action(false); });
  }
  return Playing();
}

// Clips of 2 and 3 seconds with intervals {0.5, 1} at pitch 2 add 0.5 + 1 + 1 + 1.5 = 4 seconds.
// Time::Delta is added per clip because WaitForEndAudio takes at least a frame for each. An
// interval after the last clip is not counted.
float AudioHandler::CalculateFullLength() const {
  float seconds = PlayingSound::kNoSoundSeconds;
  for (std::size_t i = 0; i < audio_clips.size(); ++i) {
    if (i < intervals.size()) seconds += intervals[i];
    if (audio_clips[i]) seconds += audio_clips[i]->Length() / std::abs(pitch) + Time::Delta();
  }
  return seconds;
}

AudioHandler::operator float() { return IsSoundStarted() ? playingSound.TimeLeft() : Start().Length(); }

}  // namespace Lumo::Audio
