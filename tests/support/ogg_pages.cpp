/*
 * Takes Ogg pages apart and builds new ones. A page is a 27-byte header, a table with one length
 * byte for each segment, then the segments. `Read` joins segments into packets, across pages where
 * needed, and `Write` cuts packets into segments again, with new sequence numbers, flags and
 * checksums. `WithWrappingComment` reads, replaces one packet and writes, so its pages are laid
 * out anew rather than patched.
 */
#include "tests/support/ogg_pages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace OggPages {
namespace {

constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kHeaderBytes = 27;
constexpr std::size_t kGranulePlace = 6;
constexpr std::size_t kSerialPlace = 14;
constexpr std::size_t kChecksumPlace = 22;
constexpr std::size_t kSegmentCountPlace = 26;
constexpr std::size_t kMostSegments = 255;
constexpr unsigned char kLongestSegment = 255;

enum Flag : unsigned char { Continued = 1, First = 2, Last = 4 };

// Starts at the highest byte: 01 02 gives 0x0201. The caller must have checked that the bytes are
// there.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t place, std::size_t size) {
  std::uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[place + size]);
  return value;
}

void PutLittleEndian(std::string& bytes, std::uint64_t value, std::size_t size) {
  for (; size > 0; --size, value >>= 8) bytes += static_cast<char>(value & 0xFF);
}

}  // namespace

// The comment header is the second packet of a Vorbis stream. The result is empty when the
// recording cannot be read or has no second packet.
std::string WithWrappingComment(std::string_view ogg) {
  constexpr std::size_t kCommentPacket = 1;
  std::vector<Packet> packets = Read(ogg);
  if (packets.size() <= kCommentPacket) return {};
  std::string& comment = packets[kCommentPacket].bytes;
  comment = "\3vorbis";
  PutLittleEndian(comment, 5, 4);
  comment += "drivo";
  // The number of comments, then the length of the first. None of its text follows, only the
  // framing bit.
  PutLittleEndian(comment, 64, 4);
  PutLittleEndian(comment, 0xFFFFFFFE, 4);
  comment += '\1';
  return Write(packets);
}

std::uint32_t Checksum(std::string_view page) {
  static constexpr auto kRemainders = [] {
    constexpr std::uint32_t polynomial = 0x04C11DB7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
      table[byte] = byte << 24;
      // Divides bit by bit: whenever a 1 is shifted out at the top, the polynomial is mixed in.
      // For byte 1 that happens only at the eighth shift, so its remainder is the polynomial
      // itself.
      for (int bit = 0; bit < 8; ++bit) table[byte] = table[byte] << 1 ^ (table[byte] >> 31 ? polynomial : 0);
    }
    return table;
  }();
  std::uint32_t sum = 0;
  for (std::size_t place = 0; place < page.size(); ++place) {
    const bool isChecksum = place >= kChecksumPlace && place < kChecksumPlace + 4;
    sum = sum << 8 ^ kRemainders[sum >> 24 ^ (isChecksum ? 0 : static_cast<unsigned char>(page[place]))];
  }
  return sum;
}

// Checksums are not compared. A packet that is still unfinished when the stream ends is left out.
std::vector<Packet> Read(std::string_view ogg) {
  std::vector<Packet> packets;
  std::string pending;
  std::optional<std::uint64_t> serial;
  while (!ogg.empty()) {
    if (ogg.size() < kHeaderBytes || !ogg.starts_with(kPageMark)) return {};
    const std::size_t segments = LittleEndian(ogg, kSegmentCountPlace, 1);
    if (ogg.size() < kHeaderBytes + segments) return {};
    const std::string_view lacing = ogg.substr(kHeaderBytes, segments);
    std::size_t place = kHeaderBytes + segments;
    for (const unsigned char length : lacing) place += length;
    if (ogg.size() < place) return {};
    // On the first page the serial is compared with itself and passes. A page with another serial
    // belongs to a second stream, and the whole result is empty.
    if (serial.value_or(LittleEndian(ogg, kSerialPlace, 4)) != LittleEndian(ogg, kSerialPlace, 4)) return {};
    serial = LittleEndian(ogg, kSerialPlace, 4);

    // Tells below whether any packet ended on this page. If none did, the position must not go to
    // a packet from an earlier page.
    const std::size_t firstEnding = packets.size();
    place = kHeaderBytes + segments;
    for (const unsigned char length : lacing) {
      pending.append(ogg.substr(place, length));
      place += length;
      // A segment of 255 bytes means that the packet goes on, even onto the next page. Lengths
      // 255, 255, 90 make one packet of 600 bytes.
      if (length < kLongestSegment) packets.push_back({std::exchange(pending, {}), kNoGranule});
    }
    // The page's position is where the last packet that ends on it ends.
    if (packets.size() > firstEnding)
      packets.back().granule = static_cast<std::int64_t>(LittleEndian(ogg, kGranulePlace, 8));
    ogg.remove_prefix(place);
  }
  return packets;
}

std::string Write(const std::vector<Packet>& packets, std::uint32_t serial) {
  std::string ogg;
  std::uint32_t sequence = 0;
  for (std::size_t index = 0; index < packets.size(); ++index) {
    const Packet& packet = packets[index];
    // Every packet ends with a segment shorter than the longest, which may be empty.
    std::size_t segmentsLeft = packet.bytes.size() / kLongestSegment + 1;
    std::string_view body = packet.bytes;
    bool continued = false;
    while (segmentsLeft > 0) {
      // A page holds at most 255 segments, 65025 bytes. A longer packet goes on in further pages
      // marked as continued.
      const std::size_t segments = std::min(segmentsLeft, kMostSegments);
      segmentsLeft -= segments;
      const bool endsPacket = segmentsLeft == 0;
      unsigned char flags = continued ? Continued : 0;
      if (index == 0 && !continued) flags |= First;
      if (index + 1 == packets.size() && endsPacket) flags |= Last;

      std::string page(kPageMark);
      page += '\0';
      page += static_cast<char>(flags);
      // A page on which the packet does not end gets -1, which is written as eight bytes of 0xFF.
      PutLittleEndian(page, static_cast<std::uint64_t>(endsPacket ? packet.granule : kNoGranule), 8);
      PutLittleEndian(page, serial, 4);
      PutLittleEndian(page, sequence++, 4);
      PutLittleEndian(page, 0, 4);
      page += static_cast<char>(segments);
      std::size_t bytes = 0;
      for (std::size_t segment = 0; segment < segments; ++segment) {
        // A packet of 510 bytes has three segments: 255, 255 and then 0, as nothing is left.
        // Without the empty one a reader would join the next packet to it.
        const std::size_t length = std::min<std::size_t>(body.size() - bytes, kLongestSegment);
        page += static_cast<char>(length);
        bytes += length;
      }
      page.append(body.substr(0, bytes));
      body.remove_prefix(bytes);

      // Computed once the page is complete, as it covers header, lengths and body, and then put
      // over the four zero bytes.
      const std::uint32_t sum = Checksum(page);
      for (std::size_t byte = 0; byte < 4; ++byte) page[kChecksumPlace + byte] = static_cast<char>(sum >> 8 * byte);
      ogg += page;
      continued = true;
    }
  }
  return ogg;
}

}  // namespace OggPages
