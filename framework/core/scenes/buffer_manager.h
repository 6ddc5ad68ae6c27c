#pragma once

#include <any>
#include <compare>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

/// Values that one scene leaves for the next. They last for the run and are never saved.
namespace Lumo::BufferManager {

/// A text, a number or an enumeration value; keys of different types are never equal.
struct Key {
  Key(std::string_view name) : type(typeid(std::string)), text(name) {}
  Key(const std::string& name) : Key(std::string_view(name)) {}
  Key(const char* name) : Key(std::string_view(name)) {}
  template <class T>
  requires std::is_enum_v<T> || std::is_integral_v<T> Key(T value)
      : type(typeid(T)), text(std::to_string(static_cast<long long>(value))) {}

  std::strong_ordering operator<=>(const Key&) const = default;

  std::type_index type;
  std::string text;
};

void SetVar(const Key& key, std::any value);
void RemoveVar(const Key& key);
/// Null when nothing is stored there.
const std::any* FindVar(const Key& key);

/// `defVar` also when the stored value is not exactly a `T`.
template <class T>
T GetVar(const Key& key, T defVar = {}) {
  const T* value = std::any_cast<T>(FindVar(key));
  return value ? *value : defVar;
}

}  // namespace Lumo::BufferManager
