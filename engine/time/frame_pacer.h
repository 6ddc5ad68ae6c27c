#pragma once

/// Fits logic frames of a fixed length to real time, whatever the display's rate.
class FramePacer {
 public:
  /// A slower machine than this allows plays in slow motion.
  static constexpr int kMostFramesPerDraw = 5;

  /// How many logic frames to run now that another `elapsedSeconds` have passed; perhaps none.
  int FramesDue(double elapsedSeconds);
  double SecondsUntilNextFrame() const;

 private:
  double _framesOwed = 1.0;
};
