#pragma once

namespace Content {

/// The scene values that a scenario may choose before the game starts, such as probabilities. The defaults are the
/// shipped game's.
struct Tuning {};

}  // namespace Content
