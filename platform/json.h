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

template <class Tree>
Tree Parse(std::string_view text, bool throws) {
  const auto refuseTheTooDeep = [](int depth, typename Tree::parse_event_t event, Tree&) {
    using Event = typename Tree::parse_event_t;
    if (depth >= kMostLevels && (event == Event::object_start || event == Event::array_start)) {
      throw Tree::parse_error::create(101, 0, "nested more than " + std::to_string(kMostLevels) + " levels deep",
                                      nullptr);
    }
    return true;
  };
  return Tree::parse(text, refuseTheTooDeep, throws);
}

}  // namespace Detail

/// Throws `nlohmann::json::exception` for a text that is not JSON or is nested deeper than `kMostLevels`.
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
