#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Zip {

/// The bytes of each file, by its name in the archive.
using Entries = std::map<std::string, std::string>;

/// None when the archive is truncated or corrupt, unpacks to more than `maxBytes`, or has a name that would lead
/// outside a folder.
std::optional<Entries> Unpack(std::string_view archive, std::uint64_t maxBytes = 256u << 20);

/// The same entries always give the same bytes, so an archive's digest can serve as its version.
std::string Pack(const Entries& entries);

}  // namespace Platform::Zip
