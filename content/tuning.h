#pragma once

namespace Content {

/// The scene values that a scenario may choose before the game starts, such as probabilities. The defaults are the
/// shipped game's.
struct Tuning {
  // The crimes that a police mission is drawn from. At least one must be left.
  bool hasWaterAttacks = true;
  bool hasCarThefts = true;
  bool hasBankRobberies = true;

  // The chances that a taxi ride starts, and that it ends, in the city rather than on the highway.
  float rideStartsInCity = 1.f;
  float rideEndsInCity = 1.f;
};

}  // namespace Content
