#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class SoundStream;
}

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound in Ogg Vorbis. Loading one reads only its headers and its length; it is decoded bit by bit, off the main
/// thread, while it plays. So any number of clips may be held, and a long tune starts as quickly as a click. One whose
/// headers cannot be decoded is never made; one that fails later is silent from then on.
class AudioClip {
 public:
  /// The resource at `path` ("Sounds/NonLanguage/Coin", no extension); the same clip for as long as anyone holds it.
  /// Null when there is none; a damaged one is also a logged error.
  static AudioClipPtr Load(const std::string& path);
  /// Every clip in a resource folder and the folders under it, in the order of their paths.
  static std::vector<AudioClipPtr> LoadAll(const std::string& folder);
  /// Null, and a logged error that names `origin` (by default `name`), when the bytes are not Ogg Vorbis that can
  /// be decoded.
  static AudioClipPtr FromBytes(std::string name, std::string bytes, std::string origin = {});
  /// From mono samples.
  static AudioClipPtr FromSamples(std::string name, std::vector<std::int16_t> samples, int frequency);
  static AudioClipPtr Silence(std::string name, float seconds);

  virtual ~AudioClip() = default;

  /// Of a resource, the file's name without its extension.
  const std::string& Name() const { return _name; }
  /// In seconds; always above 0.
  float Length() const { return static_cast<float>(_shape.samples) / static_cast<float>(_shape.frequency); }
  /// Per channel.
  int Samples() const { return _shape.samples; }
  int Frequency() const { return _shape.frequency; }
  int Channels() const { return _shape.channels; }

  /// A reader that begins at `sample`. It does no work until it is read, and may outlive the clip.
  virtual std::unique_ptr<Platform::SoundStream> Open(int sample) const = 0;

  struct Shape {
    int samples = 0;
    int frequency = 0;
    int channels = 0;
  };

 protected:
  AudioClip(std::string name, Shape shape) : _name(std::move(name)), _shape(shape) {}

 private:
  std::string _name;
  Shape _shape;
};
