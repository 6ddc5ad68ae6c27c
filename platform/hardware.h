#pragma once

#include <iosfwd>
#include <optional>

namespace Platform {

/// Facts for testers to read. What the machine does not tell is 0.
struct Hardware {
  static Hardware OfThisMachine();

  int processorCount = 0;
  int processorMegahertz = 0;
  int graphicsMemoryMegabytes = 0;
};

/// The first speed in a list of processors in the system's form that is neither 0 nor beyond an `int`, in whole
/// megahertz; 0 when there is none.
int ProcessorMegahertzIn(std::istream& processors);
/// The megabytes in a count of bytes as a graphics driver gives it; 0 when it holds no count, or one beyond an `int`.
int MegabytesIn(std::istream& bytes);

/// Since the system started this process, to a hundredth of a second or so; none where it does not say.
std::optional<double> SecondsSinceLaunch();

}  // namespace Platform
