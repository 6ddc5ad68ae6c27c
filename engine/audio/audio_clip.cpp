/*
 * Makes two kinds of clip: Ogg Vorbis, decoded as it is read, and mono samples held in memory.
 * Both know their shape from the start and give a new stream for each Open, so one clip can play
 * several times at once. A stream shares what it needs with the clip, which lets it outlive it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/vorbis.h"
#include "engine/scene/resources.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/sound_output.h"

namespace {

using SharedSamples = std::shared_ptr<const std::vector<std::int16_t>>;

class VorbisClip final : public AudioClip {
 public:
  /// Null, and an error line that names `origin`, without a shape.
  static AudioClipPtr Make(std::string name, std::string origin, std::optional<Shape> shape, Vorbis::Source source) {
    if (shape) return std::make_shared<VorbisClip>(std::move(name), std::move(origin), *shape, std::move(source));
    Log::Error("The sound {} is damaged, or is not Ogg Vorbis", origin);
    return nullptr;
  }

  VorbisClip(std::string name, std::string origin, Shape shape, Vorbis::Source source)
      : AudioClip(std::move(name), shape), _origin(std::move(origin)), _source(std::move(source)) {}

  std::unique_ptr<Platform::SoundStream> Open(int sample) const override {
    return Vorbis::Open(_origin, _source, Channels(), sample, _undecodable);
  }

 private:
  std::string _origin;
  // Gives the bytes when called: a resource is read from its file each time, while FromBytes keeps
  // them in memory.
  Vorbis::Source _source;
  // One flag for all streams of this clip, atomic because decoding runs off the main thread.
  Vorbis::Undecodable _undecodable = std::make_shared<std::atomic<bool>>(false);
};

class SampleStream final : public Platform::SoundStream {
 public:
  // The size is read from the member because the parameter has been moved from, so `_samples` must
  // stay declared before `_next`. A start in the silent tail is brought back to the end of the
  // samples.
  SampleStream(SharedSamples samples, std::size_t next)
      : _samples(std::move(samples)), _next(std::min(next, _samples->size())) {}

  std::size_t Read(std::span<std::int16_t> samples) override {
    // With 10 samples, 8 of them read and room for 4, this copies 2; after that it is 0.
    const std::size_t count = std::min(samples.size(), _samples->size() - _next);
    std::copy_n(_samples->data() + _next, count, samples.begin());
    _next += count;
    return count;
  }
  void Rewind() override { _next = 0; }

 private:
  SharedSamples _samples;
  std::size_t _next;
};

/// It is silent from the end of its samples to the end of its shape.
class SampleClip final : public AudioClip {
 public:
  // At least one sample long, even when empty, so that Length stays above 0 and the last sample's
  // index is not negative.
  SampleClip(std::string name, int length, int frequency, std::vector<std::int16_t> samples)
      : AudioClip(std::move(name), {.samples = std::max(length, 1), .frequency = frequency, .channels = 1}),
        _samples(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))) {}

  std::unique_ptr<Platform::SoundStream> Open(int sample) const override {
    return std::make_unique<SampleStream>(_samples, sample);
  }

 private:
  SharedSamples _samples;
};

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
  // Weak, so that the map keeps no clip alive; one that everybody has let go is loaded again.
  static std::map<std::string, std::weak_ptr<const AudioClip>> loaded;
  const std::optional<std::string> file = Resources::Locate(path + ".ogg");
  if (!file) return nullptr;
  if (AudioClipPtr clip = loaded[*file].lock()) return clip;

  // "Sounds/NonLanguage/Coin" is named "Coin". Without a slash, `npos + 1` wraps to 0 and the
  // whole path is the name.
  AudioClipPtr clip = VorbisClip::Make(path.substr(path.rfind('/') + 1), path, Vorbis::ShapeOfFile(*file), [file] {
    return std::make_shared<const std::string>(Platform::Files::Read(*file).value_or(""));
  });
  // A damaged file stores null, so each later Load tries it, and logs it, again.
  loaded[*file] = clip;
  return clip;
}

std::vector<AudioClipPtr> AudioClip::LoadAll(const std::string& folder) {
  std::vector<AudioClipPtr> clips;
  for (const std::string& path : Resources::List(folder)) {
    if (AudioClipPtr clip = Load(path)) clips.push_back(std::move(clip));
  }
  return clips;
}

AudioClipPtr AudioClip::FromBytes(std::string name, std::string bytes, std::string origin) {
  const auto shared = std::make_shared<const std::string>(std::move(bytes));
  // Must come before `name` is moved from.
  if (origin.empty()) origin = name;
  return VorbisClip::Make(std::move(name), std::move(origin), Vorbis::ShapeOf(*shared), [shared] { return shared; });
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples, int frequency) {
  // Counted before the samples are moved away.
  const int length = static_cast<int>(samples.size());
  return std::make_shared<SampleClip>(std::move(name), length, frequency, std::move(samples));
}

AudioClipPtr AudioClip::Silence(std::string name, float seconds) {
  constexpr int frequency = 48000;
  const int length = static_cast<int>(std::lround(seconds * frequency));
  // The length alone makes the silence: 2 s are 96000 samples in the shape, and none in memory.
  return std::make_shared<SampleClip>(std::move(name), length, frequency, std::vector<std::int16_t>());
}
