#include "engine/audio/vorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>

#include "platform/log.h"
#include "platform/sound_output.h"

namespace Vorbis {
namespace {

// Places in a page, in bytes.
constexpr std::string_view pageMark = "OggS";
constexpr std::size_t flagsPlace = 5;
constexpr std::size_t sampleCountPlace = 6;
constexpr std::size_t checksumPlace = 22;
constexpr std::size_t checksumBytes = 4;
constexpr std::size_t segmentCountPlace = 26;
constexpr std::size_t pageHeaderBytes = 27;
constexpr std::size_t largestPageBytes = pageHeaderBytes + 255 + 255 * 255;
constexpr unsigned lastPageFlag = 4;

// The first page holds the identification packet and nothing else.
constexpr std::string_view identificationMark = "\1vorbis";
constexpr std::size_t identificationPlace = pageHeaderBytes + 1;
constexpr std::size_t channelsPlace = identificationPlace + 11;
constexpr std::size_t frequencyPlace = identificationPlace + 12;
constexpr std::size_t firstPageBytes = identificationPlace + 30;

constexpr std::uint64_t lowestFrequency = 1000;
constexpr std::uint64_t highestFrequency = 192000;

std::uint64_t LittleEndian(std::string_view bytes, std::size_t place, std::size_t size = 1) {
  std::uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[place + size]);
  return value;
}

/// Of the page whose header `bytes` begin with.
std::size_t PageSize(std::string_view bytes) {
  const std::size_t segments = LittleEndian(bytes, segmentCountPlace);
  std::size_t size = pageHeaderBytes + segments;
  for (const unsigned char length : bytes.substr(pageHeaderBytes, segments)) size += length;
  return size;
}

/// Whether `bytes` are exactly one page, the one that closes its stream.
bool IsLastPage(std::string_view bytes) {
  return bytes.size() >= pageHeaderBytes && (LittleEndian(bytes, flagsPlace) & lastPageFlag) &&
         PageSize(bytes) == bytes.size();
}

std::uint32_t Checksum(std::string_view page) {
  static constexpr auto remainders = [] {
    constexpr std::uint32_t polynomial = 0x04C11DB7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
      table[byte] = byte << 24;
      for (int bit = 0; bit < 8; ++bit) table[byte] = table[byte] << 1 ^ (table[byte] >> 31 ? polynomial : 0);
    }
    return table;
  }();
  std::uint32_t sum = 0;
  for (std::size_t place = 0; place < page.size(); ++place) {
    const bool isChecksum = place >= checksumPlace && place < checksumPlace + checksumBytes;
    sum = sum << 8 ^ remainders[sum >> 24 ^ (isChecksum ? 0 : static_cast<unsigned char>(page[place]))];
  }
  return sum;
}

/// The decoder does not look at the checksums, and a damaged header can crash it.
bool ArePagesIntact(std::string_view bytes) {
  while (bytes.size() >= pageHeaderBytes) {
    const std::string_view page = bytes.substr(0, PageSize(bytes));
    if (Checksum(page) != LittleEndian(page, checksumPlace, checksumBytes)) return false;
    bytes.remove_prefix(page.size());
  }
  return bytes.empty();
}

/// 0 when `tail` does not end with a last page.
std::uint64_t SampleCount(std::string_view tail) {
  for (std::size_t place = tail.find(pageMark); place != tail.npos; place = tail.find(pageMark, place + 1)) {
    if (IsLastPage(tail.substr(place))) return LittleEndian(tail, place + sampleCountPlace, 8);
  }
  return 0;
}

std::optional<AudioClip::Shape> ShapeOfEnds(std::string_view head, std::string_view tail) {
  if (head.size() < firstPageBytes || !head.starts_with(pageMark) ||
      !head.substr(identificationPlace).starts_with(identificationMark)) {
    return std::nullopt;
  }
  const std::uint64_t channels = LittleEndian(head, channelsPlace);
  const std::uint64_t frequency = LittleEndian(head, frequencyPlace, 4);
  const std::uint64_t samples = SampleCount(tail);
  if (channels < 1 || channels > 2 || frequency < lowestFrequency || frequency > highestFrequency || samples < 1 ||
      samples > INT_MAX) {
    return std::nullopt;
  }
  return AudioClip::Shape{static_cast<int>(samples), static_cast<int>(frequency), static_cast<int>(channels)};
}

class Stream final : public Platform::SoundStream {
 public:
  Stream(std::string name, Source source, int channels, int firstSample)
      : _name(std::move(name)), _source(std::move(source)), _channels(channels), _firstSample(firstSample) {}

  std::size_t Read(std::span<std::int16_t> samples) override {
    if (!_bytes) Begin();
    if (!_decoder) return 0;
    return _channels * stb_vorbis_get_samples_short_interleaved(_decoder.get(), _channels, samples.data(),
                                                                static_cast<int>(samples.size()));
  }

  void Rewind() override {
    if (_decoder) stb_vorbis_seek_start(_decoder.get());
  }

 private:
  void Begin() {
    _bytes = _source();
    if (!ArePagesIntact(*_bytes)) return Log::Error("The sound {} cannot be decoded: it is damaged", _name);
    _decoder.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(_bytes->data()),
                                          static_cast<int>(_bytes->size()), nullptr, nullptr));
    if (!_decoder) return Log::Error("The sound {} cannot be decoded", _name);
    if (_firstSample > 0) stb_vorbis_seek(_decoder.get(), _firstSample);
  }

  std::string _name;
  Source _source;
  int _channels;
  int _firstSample;
  std::shared_ptr<const std::string> _bytes;
  std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> _decoder{nullptr, stb_vorbis_close};
};

}  // namespace

std::optional<AudioClip::Shape> ShapeOf(std::string_view bytes) {
  return ShapeOfEnds(bytes, bytes.substr(bytes.size() - std::min(bytes.size(), largestPageBytes)));
}

std::optional<AudioClip::Shape> ShapeOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const auto size = static_cast<std::size_t>(file.tellg());
  std::string head(firstPageBytes, '\0');
  std::string tail(std::min(size, largestPageBytes), '\0');
  file.seekg(0).read(head.data(), std::ssize(head));
  file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
  return file ? ShapeOfEnds(head, tail) : std::nullopt;
}

std::unique_ptr<Platform::SoundStream> Open(std::string name, Source source, int channels, int firstSample) {
  return std::make_unique<Stream>(std::move(name), std::move(source), channels, firstSample);
}

}  // namespace Vorbis
