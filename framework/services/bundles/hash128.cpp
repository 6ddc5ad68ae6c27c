/*
 * Converts a version between its four numbers and 32 hexadecimal digits, first part leftmost.
 */
#include "framework/services/bundles/hash128.h"

#include <fmt/core.h>

#include <charconv>

namespace Lumo::AssetBundles {

std::optional<Hash128> Hash128::Parse(std::string_view digits) {
  constexpr std::size_t kDigitsPerPart = 8;
  Hash128 hash;
  if (digits.size() != hash.parts.size() * kDigitsPerPart) return std::nullopt;
  const char* next = digits.data();
  for (std::uint32_t& part : hash.parts) {
    const char* end = next + kDigitsPerPart;
    // Parsing stops at the first character that is no hexadecimal digit, so a sign or "0x" is
    // refused too.
    if (std::from_chars(next, end, part, 16).ptr != end) return std::nullopt;
    next = end;
  }
  return hash;
}

std::string Hash128::ToString() const {
  // Zero padding keeps the length that Parse demands.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", parts[0], parts[1], parts[2], parts[3]);
}

}  // namespace Lumo::AssetBundles
