/*
 * Turns each kind of sound, a name, a clip or a list of either, into a play request and starts it.
 * Every `PlaySound` passes its request through `SetUp` for group, volume and loop. The overloads
 * without a source then start it and return the playing sound, while those with one go on to
 * `StartOn`, which adds pitch and a callback and returns the seconds left.
 */
#include "game/driving/sound/audio_controller.h"

namespace Lumo {

namespace {

using Request = Audio::AudioHandler;

// The group's enum value goes to the core as its index, and a negative volume is passed on
// unchanged.
Request SetUp(Request request, StreamGroup group, float volume, bool loop) {
  return std::move(request.Group(static_cast<int>(group)).Volume(volume).Loop(loop));
}

// Repeats the one interval for each name: three names at 0.5 get half a second of silence before
// each, the first included. Zero or less adds no intervals at all.
Request Spaced(const AudioController::Names& names, float interval) {
  Request request = AudioController::Play(names);
  if (interval > 0.f) request.AddIntervals(std::vector(names.size(), interval));
  return request;
}

float StartOn(Ref<AudioSource> source, Request request, float pitch, Action<> onComplete) {
  // Pitch and callback are set before `Start`, so they are in place when the sound begins. The
  // time left is read right after it.
  return request.Pitch(pitch).OnComplete(std::move(onComplete)).Start(source).TimeLeft();
}

}  // namespace

// The flag picks one of two core setters, which take the same arguments; the false keeps the
// volume out of the saved settings.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
  (is_music ? SetMusicVolume : SetSoundsVolume)(volume, false);
}

Audio::PlayingSound AudioController::PlaySound(std::string_view snd_name, StreamGroup group, float volume_override,
                                               bool loop) {
  return SetUp(Play(snd_name), group, volume_override, loop).Start();
}

Audio::PlayingSound AudioController::PlaySound(AudioClipPtr clip, StreamGroup group, float volume_override, bool loop) {
  return SetUp(Play(std::move(clip)), group, volume_override, loop).Start();
}

Audio::PlayingSound AudioController::PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals,
                                               float volume_override, bool loop) {
  // Here the caller gives a list of silences, which is handed over as it stands, without being
  // fitted to the number of clips.
  return SetUp(Play(std::move(clips)).Intervals(std::move(intervals)), group, volume_override, loop).Start();
}

Audio::PlayingSound AudioController::PlaySound(const Names& snd_name, StreamGroup group, float interval,
                                               float volume_override, bool loop) {
  // A single interval serves the whole list, spread over the names by `Spaced`.
  return SetUp(Spaced(snd_name, interval), group, volume_override, loop).Start();
}

float AudioController::PlaySound(std::string_view snd_name, Ref<AudioSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action<> on_complete) {
  return StartOn(custom_src, SetUp(Play(snd_name), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(AudioClipPtr clip, Ref<AudioSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action<> on_complete) {
  return StartOn(custom_src, SetUp(Play(std::move(clip)), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(Clips clips, Ref<AudioSource> custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 Action<> on_complete) {
  // The intervals belong to the request itself, so they are added before the steps shared with the
  // other overloads.
  return StartOn(custom_src,
                 SetUp(Play(std::move(clips)).Intervals(std::move(intervals)), group, volume_override, loop), pitch,
                 std::move(on_complete));
}

float AudioController::PlaySound(const Names& snd_name, Ref<AudioSource> custom_src, StreamGroup group, float interval,
                                 float volume_override, bool loop, float pitch, Action<> on_complete) {
  return StartOn(custom_src, SetUp(Spaced(snd_name, interval), group, volume_override, loop), pitch,
                 std::move(on_complete));
}

}  // namespace Lumo
