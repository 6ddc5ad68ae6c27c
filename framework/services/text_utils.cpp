/*
 * Trims, splits, counts, cuts and parses UTF-8 text; the views it returns point into the caller's
 * text, which must outlive them.
 */
#include "framework/services/text_utils.h"

#include <charconv>
#include <cmath>

namespace Lumo::TextUtils {
namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx; others begin one.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // `from_chars` does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // `stop == end` refuses trailing text such as `12px`, and `isfinite` refuses `inf` and `nan`,
  // which `from_chars` can read as floats.
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is kept.
std::string FileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, BeginsCharacter));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t byte = 0; byte < text.size(); ++byte) {
    // Cuts before the character that follows the first `count`, so none is split: for `aéb` and 2
    // the cut falls at byte 3, before `b`.
    if (BeginsCharacter(text[byte]) && count-- == 0) return text.substr(0, byte);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace Lumo::TextUtils
