#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Ogg streams taken apart into packets and put together again with correct checksums, so that a decoder can be
/// handed pages that are intact whatever their packets hold.
namespace OggPages {

/// The position of a page on which no packet ends.
constexpr std::int64_t kNoGranule = -1;

struct Packet {
  std::string bytes;
  /// The position in the stream where the packet ends, as the page it ended on told: only the last packet to end on
  /// a page has one. The decoder reads the length of the stream from the last page.
  std::int64_t granule = kNoGranule;
};

/// The packets of a stream with one logical stream in it. Empty when the pages cannot be taken apart.
std::vector<Packet> Read(std::string_view ogg);

/// Each packet starts a page of its own, so the headers stand where a decoder looks for them.
std::string Write(const std::vector<Packet>& packets, std::uint32_t serial = 1);

/// The recording `ogg` with a comment header whose first comment says it is 4 GiB less 2 bytes long, so that its
/// length wraps round to -2 in a decoder that holds it in an int. The pages stay intact.
std::string WithWrappingComment(std::string_view ogg);

/// Of a whole page, as if its own checksum field were zero.
std::uint32_t Checksum(std::string_view page);

}  // namespace OggPages
