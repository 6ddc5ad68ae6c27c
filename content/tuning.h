#pragma once

namespace Content {

/// The scene values that a scenario may choose before the game starts, such as probabilities. The defaults are the
/// shipped game's.
struct Tuning {
  // The chances that a taxi ride starts, and that it ends, in the city rather than on the highway.
  float rideStartsInCity = 1.f;
  float rideEndsInCity = 1.f;
};

}  // namespace Content
