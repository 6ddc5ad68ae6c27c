/*
 * Folds and compares text one char at a time, changing A to Z alone, so any other byte has to
 * match exactly.
 */
#include "framework/core/utility/enum_names.h"

namespace Lumo::Utils {
namespace {

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

}  // namespace Lumo::Utils
