#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform {

/// Where a voice gets its samples. It is read a little at a time on the output's own thread.
class SoundStream {
 public:
  virtual ~SoundStream() = default;

  /// Fills `samples` (channels interleaved) and returns how many it wrote; 0 at the end.
  virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
  virtual void Rewind() = 0;
};

struct SoundFormat {
  int channels = 1;
  int sampleRate = 44100;
};

struct VoiceSettings {
  float gain = 1.f;
  float pitch = 1.f;
  bool loop = false;
  bool paused = false;

  bool operator==(const VoiceSettings&) const = default;
};

/// One sound on its way to the speakers; it stops when this handle goes. It reports nothing back, so that the game
/// runs the same with and without a device.
class Voice {
 public:
  Voice() = default;
  /// Silent, and `stream` is never read, unless the output is open.
  Voice(std::unique_ptr<SoundStream> stream, SoundFormat format, VoiceSettings settings);
  Voice(Voice&& other) noexcept;
  Voice& operator=(Voice&& other) noexcept;
  ~Voice();

  void Set(VoiceSettings settings);
  /// Lets go of the sound, which plays what little the device still has to play of it.
  void RingOut();

 private:
  int _id = 0;
  VoiceSettings _settings;
};

/// The sound device, open for as long as this lives. There is at most one.
class SoundOutput {
 public:
  enum class Kind {
    Speakers,
    /// Mixes only when `Listen` asks, so that a test can hear the result.
    Loopback,
  };
  static constexpr SoundFormat loopbackFormat = {.channels = 2, .sampleRate = 44100};

  /// Without a device it logs a warning and stays silent.
  explicit SoundOutput(Kind kind);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  /// Holds every voice where it is and lets the device rest.
  void Suspend(bool suspended);
  /// Loopback only: the next `seconds` of the mix, from -1 to 1, left and right interleaved.
  std::vector<float> Listen(float seconds);
};

}  // namespace Platform
