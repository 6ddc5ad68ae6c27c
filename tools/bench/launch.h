#pragma once

#include <optional>

/// Starts the game beside this program `launches` times, each with an empty home, and ends it once it has shown its
/// first frame. None when a launch never showed one.
std::optional<double> MedianSecondsToFirstFrame(int launches);
