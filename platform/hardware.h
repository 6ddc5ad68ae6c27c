#pragma once

#include <optional>

namespace Platform {

/// Facts for testers to read. What the machine does not tell is 0.
struct Hardware {
  static Hardware OfThisMachine();

  int processorCount = 0;
  int processorMegahertz = 0;
  int graphicsMemoryMegabytes = 0;
};

/// Since the system started this process, to a hundredth of a second or so; none where it does not say.
std::optional<double> SecondsSinceLaunch();

}  // namespace Platform
