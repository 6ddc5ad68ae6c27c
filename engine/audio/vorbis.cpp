/*
 * Reads Ogg Vorbis through libvorbisfile, either to learn a recording's shape or to stream it as
 * 16-bit samples. The shape functions use a `Decoder` for one call, while a `Stream` keeps one
 * from its first read until it fails or is destroyed. Memory reaches the library through the
 * callbacks of `Bytes`, which hold only a view, so the bytes must outlive the decoder. A failure
 * drops the decoder and sets the flag shared with the recording's other streams.
 */
#include "engine/audio/vorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/log.h"
#include "platform/sound_output.h"

namespace Vorbis {
namespace {

constexpr long lowestFrequency = 1000;
constexpr long highestFrequency = 192000;
constexpr int sampleBytes = 2;
constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int signedSamples = 1;

/// The decoder reads the recording through this, from memory.
struct Bytes {
  // Copies at most what is left from `place` on: with 100 bytes and `place` at 90, a request for
  // 20 gives 10 and the next one gives 0, which the decoder takes as the end.
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    Bytes& bytes = *static_cast<Bytes*>(self);
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, bytes.whole.size() - bytes.place);
    std::memcpy(into, bytes.whole.data() + bytes.place, given);
    bytes.place += given;
    return size == 0 ? 0 : given / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    Bytes& bytes = *static_cast<Bytes*>(self);
    const auto size = static_cast<ogg_int64_t>(bytes.whole.size());
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(bytes.place) : size;
    // Tested before adding, so that a huge offset cannot overflow. With 100 bytes and `place` at
    // 40, SEEK_CUR accepts -40 to 60; anything else leaves `place` alone.
    if (offset < -from || offset > size - from) return -1;
    bytes.place = static_cast<std::size_t>(from + offset);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<Bytes*>(self)->place); }

  std::string_view whole;
  std::size_t place = 0;
};

// Without a close function `ov_clear` leaves the bytes alone; they belong to the caller.
constexpr ov_callbacks fromMemory = {
    .read_func = Bytes::Read, .seek_func = Bytes::Seek, .close_func = nullptr, .tell_func = Bytes::Tell};

/// An open recording. It stays where it was made, since the decoder keeps pointers into it.
class Decoder {
 public:
  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() {
    if (_isOpen) ov_clear(&_file);
  }

  /// The decoder's error code, 0 when it has opened.
  int OpenMemory(std::string_view bytes) {
    _bytes.whole = bytes;
    return Opened(ov_open_callbacks(&_bytes, &_file, nullptr, 0, fromMemory));
  }
  int OpenFile(const std::string& path) { return Opened(ov_fopen(path.c_str(), &_file)); }

  /// None unless it is one whole stream that this system can play.
  std::optional<AudioClip::Shape> Shape() {
    // The length and the stream count need a seekable source. Chained recordings are refused
    // because `Stream::Read` treats a second link as an error.
    if (!_isOpen || !ov_seekable(&_file) || ov_streams(&_file) != 1) return std::nullopt;
    const vorbis_info* info = ov_info(&_file, 0);
    const ogg_int64_t samples = ov_pcm_total(&_file, 0);
    // The upper limit on samples keeps the narrowing to int below lossless.
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < lowestFrequency ||
        info->rate > highestFrequency || samples < 1 || samples > INT_MAX) {
      return std::nullopt;
    }
    return AudioClip::Shape{static_cast<int>(samples), static_cast<int>(info->rate), info->channels};
  }

  OggVorbis_File* File() { return &_file; }

 private:
  int Opened(int code) {
    // On failure the decoder has cleared the file itself.
    _isOpen = code == 0;
    return code;
  }

  Bytes _bytes;
  OggVorbis_File _file{};
  bool _isOpen = false;
};

class Stream final : public Platform::SoundStream {
 public:
  Stream(std::string name, Source source, int channels, int firstSample, Undecodable undecodable)
      : _name(std::move(name)),
        _source(std::move(source)),
        _channels(channels),
        _firstSample(firstSample),
        _undecodable(std::move(undecodable)) {}

  // `ov_read` may hand out less than it is asked for, hence the loop. A result short by a whole
  // frame or more means the end of the recording or a failure.
  std::size_t Read(std::span<std::int16_t> samples) override {
    if (!_hasBegun) Begin();
    std::size_t filled = 0;
    while (_decoder) {
      // The decoder writes whole frames only.
      const std::size_t room = (samples.size() - filled) / _channels * _channels;
      // Stereo with 5 samples left has room for 4; the odd one stays unfilled.
      if (room == 0) break;
      int link = 0;
      const long bytes = ov_read(_decoder->File(), reinterpret_cast<char*>(samples.data() + filled),
                                 static_cast<int>(std::min<std::size_t>(room * sampleBytes, INT_MAX)), bigEndian,
                                 sampleBytes, signedSamples, &link);
      if (bytes == 0) break;
      // A gap in the pages, which the decoder has stepped over.
      if (bytes == OV_HOLE) continue;
      if (bytes < 0 || link != 0) {
        Fail(fmt::format("error {} while decoding", bytes < 0 ? bytes : OV_EBADLINK));
        break;
      }
      filled += static_cast<std::size_t>(bytes) / sampleBytes;
    }
    return filled;
  }

  // Goes to sample 0 even when the stream began at a later one. Before the first read there is no
  // decoder yet, and nothing happens.
  void Rewind() override {
    if (_decoder && ov_pcm_seek(_decoder->File(), 0) != 0) Fail("it cannot be rewound");
  }

 private:
  void Begin() {
    _hasBegun = true;
    // Another stream has already failed on this recording, so the source is not even called.
    if (*_undecodable) return;
    _bytes = _source();
    _decoder = std::make_unique<Decoder>();
    if (const int code = _decoder->OpenMemory(*_bytes); code != 0) return Fail(fmt::format("error {}", code));
    const std::optional<AudioClip::Shape> shape = _decoder->Shape();
    // `Read` counts its room in frames of `_channels`, so the channel count must still match.
    if (!shape || shape->channels != _channels) return Fail("it is not the recording it was");
    if (_firstSample > 0 && ov_pcm_seek(_decoder->File(), _firstSample) != 0) {
      return Fail(fmt::format("it has no sample {}", _firstSample));
    }
  }

  void Fail(std::string why) {
    _decoder.reset();
    // `exchange` returns the old value, so of several streams that fail at once only one logs.
    if (!_undecodable->exchange(true)) Log::Error("The sound {} cannot be decoded: {}", _name, why);
  }

  std::string _name;
  Source _source;
  int _channels;
  int _firstSample;
  Undecodable _undecodable;
  bool _hasBegun = false;
  // Declared before `_decoder` and so destroyed after it, since the decoder reads from these
  // bytes.
  std::shared_ptr<const std::string> _bytes;
  std::unique_ptr<Decoder> _decoder;
};

}  // namespace

std::optional<AudioClip::Shape> ShapeOf(std::string_view bytes) {
  Decoder decoder;
  return decoder.OpenMemory(bytes) == 0 ? decoder.Shape() : std::nullopt;
}

std::optional<AudioClip::Shape> ShapeOfFile(const std::string& path) {
  Decoder decoder;
  return decoder.OpenFile(path) == 0 ? decoder.Shape() : std::nullopt;
}

std::unique_ptr<Platform::SoundStream> Open(std::string name, Source source, int channels, int firstSample,
                                            Undecodable undecodable) {
  return std::make_unique<Stream>(std::move(name), std::move(source), channels, firstSample, std::move(undecodable));
}

}  // namespace Vorbis
