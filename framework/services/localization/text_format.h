#pragma once

#include <cstdint>

namespace Lumo {

/// The file format of the language tables. The single-root and several-root members of a family are read alike.
enum class TextFormat : std::uint8_t {
  /// The project has no tables.
  none = 0,
  JsonSingleRoot = 1,
  XmlSingleRoot = 2,
  /// Comma-separated, with a column for each language. It can be parsed, but the table loader refuses it.
  Obsolete = 3,
  JsonSeveralRoot = 4,
  XmlSeveralRoot = 5,
};

}  // namespace Lumo
