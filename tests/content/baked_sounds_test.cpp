#include <gmock/gmock.h>

#include <algorithm>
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

}  // namespace
