#pragma once

namespace Platform {

/// Facts for testers to read. What the machine does not tell is 0.
struct Hardware {
  static Hardware OfThisMachine();

  int processorCount = 0;
  int processorMegahertz = 0;
  int graphicsMemoryMegabytes = 0;
};

}  // namespace Platform
