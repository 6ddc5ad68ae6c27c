#pragma once

#include <optional>

#include "game/driving/roads/city_districts.h"

namespace Content {

/// The scene values that a scenario may choose before the game starts, such as probabilities. The defaults are the
/// shipped game's.
struct Tuning {
  // The crimes that a police mission is drawn from. At least one must be left.
  bool hasWaterAttacks = true;
  bool hasCarThefts = true;
  bool hasBankRobberies = true;

  // The chances that a taxi ride starts, and that it ends, in the city rather than on the highway.
  float rideStartsInCity = 0.7f;
  float rideEndsInCity = 0.7f;
  // The chances of the highway's set pieces when they are tried. A stay has one at most.
  float saucerAppears = 0.8f;
  float monsterAppears = 0.9f;
  /// The only monster there is, by its number; none for all three.
  std::optional<int> onlyMonster;

  /// How many barrels fill a fire truck.
  int waterBarrelsNeeded = 15;
  /// The only district in which fire breaks out; none for any.
  std::optional<CityDistricts> burningDistrict;
};

}  // namespace Content
