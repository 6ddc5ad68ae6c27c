#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// JSON that the program did not make: stored files, downloads, pages, the assets. Copying, comparing or printing a
/// tree takes stack at every level, so a text nested deeper than any record is refused before it becomes a tree. Read
/// members through `find` or `value` with plain types, never `value` with a tree, which copies what it finds.
namespace Platform::Json {

/// Arrays and objects held one inside another. The deepest record that the game reads has a handful.
constexpr int kMostLevels = 64;

namespace Detail {

/// Whether the text nests arrays and objects more than `kMostLevels` deep, in one pass over it. Brackets inside
/// strings do not count. It need not be JSON: what is not is refused by the parse that follows, and in a text that is,
/// the brackets counted here are those that the parse nests.
bool IsTooDeep(std::string_view text);

template <class Tree>
Tree Parse(std::string_view text, bool throws) {
  if (IsTooDeep(text)) {
    if (!throws) return Tree(Tree::value_t::discarded);
    throw Tree::parse_error::create(101, 0, "nested more than " + std::to_string(kMostLevels) + " levels deep",
                                    nullptr);
  }
  // Without a callback: with one, every object that closes costs the length of the container that holds it.
  return Tree::parse(text, nullptr, throws);
}

}  // namespace Detail

/// Throws `nlohmann::json::exception` for a text that is not JSON or is nested deeper than `kMostLevels`. Its cost
/// grows with the length of the text alone.
template <class Tree = nlohmann::json>
Tree Parse(std::string_view text) {
  return Detail::Parse<Tree>(text, true);
}

/// A discarded tree (`is_discarded()`) where `Parse` throws.
template <class Tree = nlohmann::json>
Tree TryParse(std::string_view text) {
  try {
    return Detail::Parse<Tree>(text, false);
  } catch (const nlohmann::json::parse_error&) {
    return Tree(Tree::value_t::discarded);
  }
}

}  // namespace Platform::Json
