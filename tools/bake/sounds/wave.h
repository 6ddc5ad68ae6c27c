#pragma once

#include <cstddef>
#include <vector>

namespace Bake {

/// Sound in memory, with its channels interleaved.
struct Wave {
  static constexpr int kRate = 44100;

  size_t IndexAt(double seconds) const;

  void Mix(const Wave& other, double atSeconds, double decibels);
  /// Lays all that sounds after `seconds` over the beginning, so that the end leads into the start without a seam.
  void FoldIntoLoop(double seconds);
  /// Turns a loop round so that it starts where it is quietest, since a coder is least exact at a file's edges, and
  /// there where it rises through nothing.
  void StartWhereQuietest();
  /// Cuts the silence off the end and rounds off both edges.
  void Trim();
  /// Adds silence before and after.
  void Pad(double leadSeconds, double tailSeconds);
  /// Brings the loudest third of a second to `decibels` below full scale, or less where a peak would be too high.
  void Level(double decibels);

  int channels = 1;
  std::vector<float> samples;
};

}  // namespace Bake
