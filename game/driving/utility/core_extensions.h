/*
 * Small stateless helpers for vectors, colors, mirrored transforms, random choice and collections.
 * The vector and color helpers take their argument by value and return the changed copy, so a
 * caller must use the result. FlipX, FlipY, Shuffle and AddRange instead change the object they
 * are given.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <queue>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "framework/core/utility/collections.h"
#include "platform/log.h"

namespace Game::CoreExtensions {

// Copies of a vector with one component changed.

constexpr Vec3 SetX(Vec3 vector, float value) { return {value, vector.y, vector.z}; }
constexpr Vec3 SetY(Vec3 vector, float value) { return {vector.x, value, vector.z}; }
constexpr Vec3 SetZ(Vec3 vector, float value) { return {vector.x, vector.y, value}; }
constexpr Vec2 SetX(Vec2 vector, float value) { return {value, vector.y}; }
constexpr Vec2 SetY(Vec2 vector, float value) { return {vector.x, value}; }
// One template serves Vec2 and Vec3, since the call to SetX picks the matching overload. The Z
// helpers take Vec3 alone.
constexpr auto AddToX(auto vector, float value) { return SetX(vector, vector.x + value); }
constexpr auto AddToY(auto vector, float value) { return SetY(vector, vector.y + value); }
constexpr Vec3 AddToZ(Vec3 vector, float value) { return SetZ(vector, vector.z + value); }
constexpr auto MultX(auto vector, float value) { return SetX(vector, vector.x * value); }
constexpr auto MultY(auto vector, float value) { return SetY(vector, vector.y * value); }
constexpr Vec3 MultZ(Vec3 vector, float value) { return SetZ(vector, vector.z * value); }

// And with all of them changed.

constexpr auto AddFloat(auto vector, float floatValue) { return vector + floatValue; }
// The vector lends just its type; its components are ignored.
constexpr auto Set(auto vector, float value) { return decltype(vector)(value); }

// Pass 1.f, not 1: an int converts equally well to float and to the byte of the other overload, so
// the call would be ambiguous.
constexpr Color SetAlpha(Color color, float aValue) { return color.WithAlpha(aValue); }
/// The byte is not scaled: 1 is opaque.
constexpr Color SetAlpha(Color color, std::uint8_t aValue) { return color.WithAlpha(aValue); }

// Sets the sign instead of toggling it, so repeating a call changes nothing. A scale of -2 becomes
// 2 with `flip` false and stays -2 with it true.
inline void FlipX(Transform& transform, bool flip) {
  const Vec3 scale = transform.LocalScale();
  transform.SetLocalScale(SetX(scale, std::copysign(scale.x, flip ? -1.f : 1.f)));
}

inline void FlipY(Transform& transform, bool flip) {
  const Vec3 scale = transform.LocalScale();
  transform.SetLocalScale(SetY(scale, std::copysign(scale.y, flip ? -1.f : 1.f)));
}

// The upper bound is excluded, so the draw is 0 or 1.
inline bool Prob50() { return Random::Range(0, 2) == 0; }

// Tests for emptiness alone; a reference has no null state.
bool IsNullOrEmpty(const auto& items) { return std::empty(items); }

/// Throws for an empty collection.
auto GetRandomItem(const auto& items) { return Lumo::Utils::GetRandomElement(items); }

/// `T` lists its members with a function `EnumNames(T)` beside it.
template <class T>
T GetRandomEnum() {
  return Lumo::Utils::GetRandomEnum<T>();
}

void Shuffle(auto& items) { Lumo::Utils::ShuffleThis(items); }

/// Throws when the stretch is not inside `data`.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, std::size_t index, std::size_t length) {
  // The size of `part` doubles as the offset into the stretch. From five elements, index 3 and
  // length 2 give the last two, while length 3 reaches at(5), which throws. Length 0 gives an
  // empty vector whatever the index.
  std::vector<T> part;
  while (part.size() < length) part.push_back(data.at(index + part.size()));
  return part;
}

// Order counts, and the two collections may be of different types.
bool ArraysEqual(const auto& a1, const auto& a2) { return std::ranges::equal(a1, a2); }

/// Logs one line for each item.
void Display(const auto& items, auto describe) {
  for (const auto& item : items) Log::Info("{}", describe(item));
}

template <class T>
void AddRange(std::queue<T>& queue, const auto& items) {
  // Items join behind those already queued, in their own order.
  for (const auto& item : items) queue.push(item);
}

}  // namespace Game::CoreExtensions
