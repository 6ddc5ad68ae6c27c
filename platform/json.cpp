/*
 * Nesting is measured with a counter instead of recursion, so the check itself takes no stack per
 * level.
 */
#include "platform/json.h"

namespace Platform::Json::Detail {

bool IsTooDeep(std::string_view text) {
  int levels = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (inString) {
      if (letter == '\\') {
        // Skips the escaped letter, so that an escaped quote does not end the string.
        ++at;
      } else if (letter == '"') {
        inString = false;
      }
      continue;
    }
    switch (letter) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++levels > kMostLevels) return true;
        break;
      case ']':
      case '}': --levels; break;
      default: break;
    }
  }
  return false;
}

}  // namespace Platform::Json::Detail
