#pragma once

#include <fmt/core.h>

#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "framework/core/utility/enum_names.h"

namespace Lumo {
namespace Utils {

inline bool RandomBool() { return Random::Value() > 0.5f; }

/// From a random place onwards, and round, to the first element that fits; that place itself when none does.
template <class List, class Predicate>
int GetRandomIndex(const List& list, Predicate predicate) {
  const int count = static_cast<int>(std::size(list));
  if (count == 0) throw std::invalid_argument("Get Random Element from empty list");
  const int start = Random::Range(0, count);
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    if (predicate(list[index])) return index;
  }
  return start;
}

template <class List, class Predicate>
auto GetRandomElement(const List& list, Predicate predicate) {
  return list[GetRandomIndex(list, predicate)];
}

template <class List>
auto GetRandomElement(const List& list) {
  return GetRandomElement(list, [](const auto&) { return true; });
}

/// The first result of `pick` that is not empty, from a random child onwards.
template <class Pick>
auto GetRandomElement(const Transform& container, Pick pick) {
  decltype(pick(container.Child(0))) result{};
  if (container.ChildCount() > 0) {
    GetRandomIndex(container.Children(), [&](Transform* child) { return static_cast<bool>(result = pick(*child)); });
  }
  return result;
}

template <class T>
T GetRandomEnum() {
  return GetRandomElement(EnumNames(T{})).value;
}

template <class List>
void ShuffleThis(List& list) {
  const int count = static_cast<int>(std::size(list));
  if (count < 2) return;
  for (int left = count; left > 0; --left) std::swap(list[left - 1], list[Random::Range(0, left)]);
}

/// Answers the shuffled elements; with `create_copy` the list itself keeps its order.
template <class List>
List Shuffle(List& list, bool create_copy) {
  List shuffled = list;
  ShuffleThis(shuffled);
  if (!create_copy) list = shuffled;
  return shuffled;
}

template <class Collection>
auto CopyList(const Collection& collection) {
  return std::vector(std::begin(collection), std::end(collection));
}

template <class T>
std::vector<T> CopyArray(const std::vector<T>& array) {
  return array;
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, T element) {
  array.push_back(std::move(element));
  return array;
}

/// An index outside the array removes nothing.
template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
  if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
  return array;
}

/// One numbered line for each element.
template <class Collection>
std::string EnumerableToString(const Collection& collection) {
  std::string text;
  int index = 0;
  for (const auto& element : collection) text += fmt::format("{}:\t{}\n", index++, element);
  return text;
}

/// The length, then one line for each element: by index, or by key for a dictionary.
template <class Collection>
std::string ConvertToString(const Collection& collection) {
  std::string text = fmt::format("Length = {}\n", std::size(collection));
  if constexpr (requires { typename Collection::mapped_type; }) {
    for (const auto& [key, value] : collection) text += fmt::format("{}:\t{}\n", key, value);
    return text;
  } else {
    return text + EnumerableToString(collection);
  }
}

}  // namespace Utils

/// Draws an index with a chance in proportion to its weight.
namespace WeightedRandom {

/// The running sums, divided by the total.
std::vector<float> CalcLookups(std::span<const float> weights);
/// The first entry that reaches `needle`; always a valid index of a table that is not empty.
int BinarySearch(float needle, std::span<const float> lookups);
/// -1 for an empty table.
int PrecalculatedRandomW(std::span<const float> lookups);
int RandomW(std::span<const float> weights);

}  // namespace WeightedRandom

namespace Utility {

/// A list that hands out its elements in a shuffled rotation. It is shuffled anew when its length has changed by more
/// than one.
template <class T>
class RandomList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  explicit RandomList(std::size_t capacity) { this->reserve(capacity); }
  explicit RandomList(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}

  /// The default value when the list is empty.
  T Get() {
    const int count = static_cast<int>(this->size());
    if (count == 0) return {};
    if (std::abs(count - _lastShuffled) > 1) {
      Utils::ShuffleThis(*this);
      _lastShuffled = count;
      index = 0;
    }
    if (++index >= count) index = 0;
    return this->at(static_cast<std::size_t>(index));
  }

  void ForceShuffle() { _lastShuffled = kNeverShuffled; }

  /// The position last handed out.
  int index = 0;

 private:
  static constexpr int kNeverShuffled = -3;
  int _lastShuffled = kNeverShuffled;
};

}  // namespace Utility
}  // namespace Lumo
