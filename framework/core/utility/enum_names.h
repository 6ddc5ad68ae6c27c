#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Lumo {

/// One row of an enumeration's name table. An enumeration whose names serve as texts declares, in its own namespace,
/// `std::span<const Lumo::EnumName<Scenes>> EnumNames(Scenes);`.
template <class T>
struct EnumName {
  T value;
  std::string_view name;
};

namespace Utils {

/// Only the letters A to Z are changed, whatever the locale.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The member's name, or the number of a value that is no member.
template <class T>
std::string NameOf(T value) {
  for (const EnumName<T>& member : EnumNames(value)) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

/// Case is ignored.
template <class T>
T ToEnum(std::string_view value, T defaultValue) {
  for (const EnumName<T>& member : EnumNames(defaultValue)) {
    if (EqualsIgnoreCase(member.name, value)) return member.value;
  }
  return defaultValue;
}

/// Adds the member's name to a set of texts.
template <class Set, class T>
void Add(Set& set, T value) {
  set.insert(NameOf(value));
}

}  // namespace Utils
}  // namespace Lumo
