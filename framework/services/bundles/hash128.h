#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::AssetBundles {

/// Names one version of a bundle. All zero means that none has been chosen.
struct Hash128 {
  static Hash128 OfVersion(std::uint32_t version) { return {{0, 0, 0, version}}; }
  /// From exactly 32 hexadecimal digits.
  static std::optional<Hash128> Parse(std::string_view digits);

  std::string ToString() const;
  bool operator==(const Hash128&) const = default;

  std::array<std::uint32_t, 4> parts{};
};

}  // namespace Lumo::AssetBundles
