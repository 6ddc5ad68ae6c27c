#pragma once

#include <cstdint>

#include "engine/math/vector.h"

/// A small generator that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit constexpr RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  /// From `low` up to but not including `high`; `low` when the two are equal.
  int Range(int low, int high);
  /// Both bounds included.
  float Range(float low, float high);
  /// From 0 to 1, both included.
  float Value();
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

/// The one source of chance for everything that affects play. Scenery and sparks use streams of their own, so that
/// what is drawn never changes what happens.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int low, int high);
float Range(float low, float high);
float Value();

}  // namespace Random
