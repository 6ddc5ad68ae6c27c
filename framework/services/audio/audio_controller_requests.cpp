/*
 * Turns sound names or clips into AudioHandler requests. GetSound looks each name up through
 * LocalizationManager, and a list of several names goes to RequestQueue, which also reads pauses
 * from it. The Play and PlayRandom methods return a request that has not started, while PlayMusic
 * and PlayVoice start theirs at once in a fixed group. A failed lookup ends in a request without
 * clips, so callers can go on chaining setters and Start.
 */
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/utility/utils.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/text_utils.h"

namespace Lumo::Audio {
namespace {

// Pauses add up until a clip is found: pause 0.5, pause 0.25, A, B, pause 1 gives the clips {A, B}
// and the intervals {0.75, 0, 1}. A name without a sound is skipped, and the pause before it
// passes on to the next clip.
AudioHandler RequestQueue(const std::vector<std::string>& entries) {
  AudioHandler request;
  float pause = 0.f;
  for (const std::string_view entry : entries) {
    if (entry.starts_with(AudioControllerBase::PAUSE)) {
      pause += TextUtils::ParseFloat(entry.substr(AudioControllerBase::PAUSE.size())).value_or(0.f);
    } else if (AudioClipPtr clip = AudioControllerBase::GetSound(entry)) {
      // Pushed even when it is 0, so that intervals[i] stays the silence before audio_clips[i].
      request.intervals.push_back(std::exchange(pause, 0.f));
      request.audio_clips.push_back(std::move(clip));
    }
  }
  if (request.audio_clips.empty()) {
    LumoDebugExtensions::Error(LumoDebug::Audio,
                               "No sound was found for a queue! Sound Names: " + Utils::ConvertToString(entries));
  } else if (pause > 0.f) {
    // This makes intervals one entry longer than the clips, which RunSequence plays as silence
    // after the last one.
    request.intervals.push_back(pause);
  }
  return request;
}

PlayingSound StartAlone(AudioHandler request, int group, float volume, bool loop) {
  return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
  Init();
  if (sound.size() > 1) return RequestQueue(sound);
  if (sound.empty()) {
    LumoDebugExtensions::Error(LumoDebug::Audio, "ArgumentNull - Audio clip names can not be empty!");
    return {};
  }
  AudioClipPtr clip = GetSound(sound.front());
  return clip ? Play(std::move(clip)) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(std::initializer_list<std::string_view> sound) {
  return Play(std::vector<std::string>(sound.begin(), sound.end()));
}

AudioHandler AudioControllerBase::Play(std::vector<AudioClipPtr> clip) {
  Init();
  // Only the first clip is checked; a sequence passes over later null entries.
  if (!clip.empty() && clip.front()) return AudioHandler(std::move(clip));
  LumoDebugExtensions::Error(LumoDebug::Audio, clip.empty() ? "ArgumentNull - AudioClips can not be empty!"
                                                            : "You're trying to play a NULL AudioClip! Check it.");
  return {};
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound) {
  // An empty list goes to Play for its error line, so GetRandomElement gets at least one element.
  return sound.empty() ? Play(sound) : Play(Utils::GetRandomElement(sound));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<AudioClipPtr>& clip) {
  return clip.empty() ? Play(clip) : Play(Utils::GetRandomElement(clip));
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
  return StartAlone(Play(name), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(AudioClipPtr clip, float volume, bool loop) {
  return StartAlone(Play(std::move(clip)), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view snd_name, float volume_override, bool loop) {
  return StartAlone(Play(snd_name), AudioGroupSettings::VOICE, volume_override, loop);
}

AudioClipPtr AudioControllerBase::GetSound(std::string_view snd_name) {
  return LocalizationManager::GetSound(snd_name);
}

}  // namespace Lumo::Audio
