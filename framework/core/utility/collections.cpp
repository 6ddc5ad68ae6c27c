/*
 * Turns weights into running sums divided by their total, then finds the entry a random number
 * falls in, so heavier entries are drawn more often.
 */
#include "framework/core/utility/collections.h"

#include <numeric>

namespace Lumo::WeightedRandom {

std::vector<float> CalcLookups(std::span<const float> weights) {
  std::vector<float> lookups(weights.size());
  std::partial_sum(weights.begin(), weights.end(), lookups.begin());
  const float total = lookups.empty() ? 0.f : lookups.back();
  if (total > 0.f) {
    for (float& sum : lookups) sum /= total;
  }
  return lookups;
}

int BinarySearch(float needle, std::span<const float> lookups) {
  if (lookups.size() < 2) return 0;
  // The last entry is left out of the search, so a needle above every sum still gets the last
  // index. Weights 1 and 3 give 0.25 and 1: 0.2 finds 0, 0.5 finds 1.
  return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
}

int PrecalculatedRandomW(std::span<const float> lookups) {
  return lookups.empty() ? -1 : BinarySearch(Random::Value(), lookups);
}

int RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

}  // namespace Lumo::WeightedRandom
