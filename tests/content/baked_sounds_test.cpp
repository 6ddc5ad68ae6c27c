#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>

#include "engine/audio/audio_clip.h"
#include "platform/sound_output.h"

namespace {

/// The first channel of a clip, as the game decodes it.
std::vector<float> Decoded(const AudioClip& clip) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(clip.Samples() * clip.Channels()));
  const std::unique_ptr<Platform::SoundStream> stream = clip.Open(0);
  for (std::size_t done = 0, read = 1; done < samples.size() && read > 0; done += read)
    read = stream->Read(std::span(samples).subspan(done));
  std::vector<float> first;
  for (std::size_t index = 0; index < samples.size(); index += static_cast<std::size_t>(clip.Channels()))
    first.push_back(static_cast<float>(samples[index]) / 32768.f);
  return first;
}

float PeakOf(std::span<const float> samples) {
  float peak = 0.f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

std::vector<AudioClipPtr> LinesOfSpeech() {
  std::vector<AudioClipPtr> clips = AudioClip::LoadAll("Sounds/MultiLanguage");
  std::ranges::move(AudioClip::LoadAll("RateMeModuleRes"), std::back_inserter(clips));
  return clips;
}

TEST(BakedSounds, EveryLineOfSpeechStartsAndEndsInQuiet) {
  const std::vector<AudioClipPtr> clips = LinesOfSpeech();
  ASSERT_GT(clips.size(), 180u);
  for (const AudioClipPtr& clip : clips) {
    const std::vector<float> samples = Decoded(*clip);
    const auto edge = static_cast<std::size_t>(clip->Frequency() * 5 / 1000);
    const float peak = PeakOf(samples);
    // A thirtieth of the peak is 30 dB below it.
    EXPECT_LT(PeakOf(std::span(samples).first(edge)), peak / 30.f) << clip->Name() << " starts loud";
    EXPECT_LT(PeakOf(std::span(samples).last(edge)), peak / 30.f) << clip->Name() << " ends loud";
  }
}

/// How sharply the sound bends at `index`, going round.
float BendAt(const std::vector<float>& samples, std::size_t index) {
  const std::size_t size = samples.size();
  return std::abs(samples[(index + size - 1) % size] - 2.f * samples[index % size] + samples[(index + 1) % size]);
}

// The loops of tones, where a step at the join is heard; in a loop of noise the coder's own roughness at a file's
// edges is lost in the noise. The join may bend no more sharply than the sound does in the 10 ms on either side.
TEST(BakedSounds, ALoopGoesOverItsJoinAsSmoothlyAsAroundIt) {
  // A tune starts at its beginning; the others go round, and may start wherever suits them.
  constexpr std::array<std::pair<const char*, bool>, 6> kLoops{{{"alien_ray_sound", false},
                                                                {"ufo_ambient", false},
                                                                {"siren", false},
                                                                {"police_siren_long", false},
                                                                {"police_siren_loop", false},
                                                                {"coin_counter", true}}};
  for (const auto& [name, isTune] : kLoops) {
    const AudioClipPtr clip = AudioClip::Load(std::string("Sounds/NonLanguage/") + name);
    ASSERT_TRUE(clip) << name;
    const std::vector<float> samples = Decoded(*clip);
    const auto around = static_cast<std::size_t>(clip->Frequency() / 100);
    float roughest = 0.f;
    float steepest = 0.f;
    for (std::size_t index = 2; index < around; ++index) {
      roughest = std::max({roughest, BendAt(samples, index), BendAt(samples, samples.size() - 1 - index)});
      steepest = std::max({steepest, std::abs(samples[index] - samples[index - 1]),
                           std::abs(samples[samples.size() - index] - samples[samples.size() - 1 - index])});
    }
    // What the coder adds at the edges stays 40 dB under the peak, where the sound itself hides it.
    EXPECT_LE(std::max(BendAt(samples, 0), BendAt(samples, samples.size() - 1)), roughest + PeakOf(samples) / 100.f)
        << name;
    // Started, it rises out of silence no more steeply than it goes on.
    if (!isTune) {
      EXPECT_LE(std::abs(samples.front()), steepest) << name << " starts with a tick";
    }
  }
}

}  // namespace
