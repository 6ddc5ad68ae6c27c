#include <fmt/core.h>

#include <cstdlib>

#include "content/city/city_map.h"

/// The city's map is read when the game loads; every build reads it once before, so that a map that breaks a rule
/// stops the build with the rule and its tile.
int main() try {
  Content::CityMap::Get();
  return EXIT_SUCCESS;
} catch (const Content::BrokenMapRule& broken) {
  fmt::print(stderr, "bake city: error: {}\n", broken.what());
  return EXIT_FAILURE;
}
