#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/service.h"

namespace Platform {

class Vibrator : public Service<Vibrator, class LocalVibrator> {
 public:
  /// False when the device cannot be asked to vibrate at all.
  virtual bool IsAvailable() const = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  /// Milliseconds of rest and of vibration by turns, beginning with a rest.
  virtual void VibratePattern(std::vector<std::int64_t> pattern) = 0;
  virtual void Stop() = 0;
};

class LocalVibrator : public Vibrator {
 public:
  bool IsAvailable() const override { return available; }
  void Vibrate(std::int64_t milliseconds) override { VibratePattern({0, milliseconds}); }
  void VibratePattern(std::vector<std::int64_t> pattern) override {
    lastPattern = std::move(pattern);
    ++vibrations;
  }
  void Stop() override { lastPattern.clear(); }

  bool available = true;
  int vibrations = 0;
  /// Empty once stopped.
  std::vector<std::int64_t> lastPattern;
};

}  // namespace Platform
