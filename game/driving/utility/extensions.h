#pragma once

#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/driving/utility/core_extensions.h"

class Animator;
class Tween;
struct AnimationClip;

namespace Extensions {

/// `T` lists its members with a function `EnumNames(T)` beside it.
template <class T>
constexpr int GetEnumSize(T value = {}) {
  return static_cast<int>(EnumNames(value).size());
}

/// The default value when there is none.
template <class Items>
typename Items::value_type RandomOne(const Items& items) {
  return items.empty() ? typename Items::value_type{} : Game::CoreExtensions::GetRandomItem(items);
}

void KillIfPlaying(const Tween& tween, bool complete = false);

/// Null when the animator's controller has no clip of that name.
const AnimationClip* GetClip(const Animator& animator, std::string_view clipName);
/// In seconds; 0, with a warning, when either event is missing.
float GetTimeBetweenAnimationEvents(const AnimationClip& animationClip, std::string_view eventAFuncName,
                                    std::string_view eventBFuncName);

/// Whether the point is at most 90 degrees off the forward direction. The object's own position is.
bool FrontTest(const Transform& current, Vec3 other);
/// 1 for a point to the right, -1 for one to the left, else 0.
float TestLeftOrRigtDir(const Transform& current, Vec3 targ);
inline bool TestIsRight(const Transform& current, Vec3 targ) { return TestLeftOrRigtDir(current, targ) > 0.f; }
inline bool TestIsLeft(const Transform& current, Vec3 targ) { return TestLeftOrRigtDir(current, targ) < 0.f; }

inline float GetDistanceNoY(Vec3 first, Vec3 second) { return Length(Game::CoreExtensions::SetY(first - second, 0.f)); }
inline float GetDistanceNoY(const Transform& first, Vec3 second) { return GetDistanceNoY(first.Position(), second); }
inline float GetDistanceNoY(const Transform& first, const Transform& second) {
  return GetDistanceNoY(first, second.Position());
}

/// Whether the position is strictly inside the main camera's picture.
bool IsVisible(const Transform& trans);

namespace EList {

template <class Items>
auto ToList(const Items& items) {
  return std::vector(std::begin(items), std::end(items));
}

/// From `count` - 1 down to 0.
std::vector<int> ToListOfIndexes(int count);

template <class T>
T EraseRandomGot(std::vector<T>& list) {
  if (list.empty()) throw std::invalid_argument("List is empty.");
  const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
  T item = std::move(*drawn);
  list.erase(drawn);
  return item;
}

template <class T>
void Shuffle(std::vector<T>& list) {
  std::vector<T> scratch = std::exchange(list, {});
  while (!scratch.empty()) list.push_back(EraseRandomGot(scratch));
}

/// The default value for an empty list.
template <class T>
T GetLastAndRemove(std::vector<T>& list) {
  if (list.empty()) return {};
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

int GetCyclicIndexByDelta(const auto& list, int indexOrigin, int deltaIndexes) {
  const int count = static_cast<int>(list.size());
  if (count == 0) return indexOrigin + deltaIndexes;
  const int index = indexOrigin + deltaIndexes % count;
  return (index < 0 ? index + count : index) % count;
}

}  // namespace EList

namespace EMath {

inline float GetTimeBySpeed(Vec3 start, Vec3 end, float speed) { return Distance(start, end) / speed; }

}  // namespace EMath

}  // namespace Extensions
