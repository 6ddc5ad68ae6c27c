#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// JSON that the program did not make: stored files, downloads, pages, the assets. Copying, comparing or printing a
/// tree takes stack at every level, so a text nested deeper than any record is refused before it becomes a tree. Read
/// members through `find` or `value` with plain types, never `value` with a tree, which copies what it finds. A number
/// that becomes an integer or an enumeration is read through `WholeNumber`, `Get` or `Value`: nlohmann's own
/// conversion of a number beyond the type's range is undefined.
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

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

/// An integer or an enumeration, which nlohmann converts without a bound.
template <class T>
constexpr bool kIsWhole = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

}  // namespace Detail

/// The number as `Whole`, an integer or an enumeration, when it is whole, also when written as a real, and within the
/// range of `Whole` (of its underlying type for an enumeration). None for anything else, a fraction or a text as well.
template <class Whole, class Tree>
std::optional<Whole> WholeNumber(const Tree& value) {
  using Number =
      typename std::conditional_t<std::is_enum_v<Whole>, std::underlying_type<Whole>, std::type_identity<Whole>>::type;
  const auto fitting = [](auto number) -> std::optional<Whole> {
    if (!std::in_range<Number>(number)) return std::nullopt;
    return static_cast<Whole>(static_cast<Number>(number));
  };
  if (value.is_number_unsigned()) return fitting(value.template get<std::uint64_t>());
  if (value.is_number_integer()) return fitting(value.template get<std::int64_t>());
  if (!value.is_number_float()) return std::nullopt;
  const double real = value.template get<double>();
  // Powers of two, which a double holds exactly, as the ends of the range: its largest value may not be.
  const double past = std::ldexp(1.0, std::numeric_limits<Number>::digits);
  const double least = std::is_signed_v<Number> ? -past : 0.0;
  if (!(real >= least && real < past) || real != std::trunc(real)) return std::nullopt;
  return static_cast<Whole>(static_cast<Number>(real));
}

/// `value.get<T>()`, but a number becomes an integer or an enumeration, also in a list of them, only as `WholeNumber`
/// reads it: any other throws `nlohmann::json::out_of_range`. A member of a record is read by its own `from_json`.
template <class T, class Tree>
T Get(const Tree& value) {
  if constexpr (Detail::kIsWhole<T>) {
    if (value.is_number()) {
      if (const std::optional<T> whole = WholeNumber<T>(value)) return *whole;
      throw Tree::out_of_range::create(406, "the number " + value.dump() + " does not fit", &value);
    }
  } else if constexpr (Detail::IsList<T>::value) {
    if (value.is_array()) {
      T list;
      for (const Tree& element : value) list.push_back(Get<typename T::value_type>(element));
      return list;
    }
  }
  return value.template get<T>();
}

/// `record.value(name, fallback)`, with the numbers read as `Get` reads them.
template <class T, class Tree>
T Value(const Tree& record, std::string_view name, T fallback) {
  if (!record.is_object()) return record.value(std::string(name), std::move(fallback));
  const auto member = record.find(name);
  return member == record.end() ? fallback : Get<T>(*member);
}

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
