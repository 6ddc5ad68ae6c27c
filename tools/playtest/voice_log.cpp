#include "tools/playtest/voice_log.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/services/audio/audio_controller_base.h"
#include "tools/playtest/player.h"

void LogVoiceClips(Player& child) {
  using Lumo::Audio::AudioControllerBase;
  using Lumo::Audio::PlayingSound;
  // A sound of the last frame with the clip it was at; one that is new, or has gone on to another clip, is logged.
  using Heard = std::pair<PlayingSound, AudioClipPtr>;
  child.EveryFrame([heard = std::make_shared<std::vector<Heard>>()] {
    std::vector<Heard> now;
    for (const PlayingSound& sound :
         AudioControllerBase::GetGroup(Lumo::Audio::AudioGroupSettings::VOICE).GetAllPlaying()) {
      const AudioClipPtr clip = sound.Clip();
      if (!clip) continue;
      now.emplace_back(sound, clip);
      if (std::ranges::find(*heard, now.back()) == heard->end()) fmt::print("voice: {}\n", clip->Name());
    }
    *heard = std::move(now);
    return true;
  });
}
