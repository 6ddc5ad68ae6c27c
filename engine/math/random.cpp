/*
 * Produces repeatable pseudo-random numbers: `Next` steps the state by a constant and mixes its
 * bits, the other methods shape the result, and the `Random` functions share one stream.
 */
#include "engine/math/random.h"

std::uint64_t RandomStream::Next() {
  // SplitMix64.
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
  return bits ^ bits >> 31;
}

int RandomStream::Range(int low, int high) {
  // Uses up no number, and keeps the remainder below from dividing by 0.
  if (low == high) return low;
  const std::int64_t span = std::int64_t{high} - low;
  const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  // Crossed bounds count down: 5 to 2 gives 5, 4 or 3.
  return static_cast<int>(span > 0 ? low + step : low - step);
}

float RandomStream::Range(float low, float high) { return Lerp(low, high, Value()); }

// The top 24 bits fit a float exactly; all ones give 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(0xFFFFFF); }

Vec3 RandomStream::InsideUnitSphere() {
  // Points outside the sphere are drawn again, so the count of numbers used varies.
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (SquaredLength(point) <= 1.f) return point;
  }
}

namespace Random {
namespace {
constinit RandomStream stream;
}

void Seed(std::uint64_t seed) { stream = RandomStream(seed); }
int Range(int low, int high) { return stream.Range(low, high); }
float Range(float low, float high) { return stream.Range(low, high); }
float Value() { return stream.Value(); }

}  // namespace Random
