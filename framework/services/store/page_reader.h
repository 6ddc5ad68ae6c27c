#pragma once

#include <optional>
#include <string_view>

namespace Lumo {

/// Moves forward through a web page from marker to marker. A search that fails leaves it where it was.
class PageReader {
 public:
  explicit PageReader(std::string_view page) : _rest(page) {}

  /// Moves behind the last of `markers`, which are found one after the other, and gives the text up to `terminator`.
  std::optional<std::string_view> Take(std::initializer_list<std::string_view> markers, std::string_view terminator) {
    std::string_view rest = _rest;
    for (const std::string_view marker : markers) {
      const std::size_t found = rest.find(marker);
      if (found == rest.npos) return std::nullopt;
      rest.remove_prefix(found + marker.size());
    }
    const std::size_t end = rest.find(terminator);
    if (end == rest.npos) return std::nullopt;
    _rest = rest;
    return rest.substr(0, end);
  }

 private:
  std::string_view _rest;
};

}  // namespace Lumo
