#pragma once

#include <stdexcept>

/// The gate through which the settings can switch load-time hooks off.
namespace Lumo::AwakeStatic {

class SkipAwakeStatic : public std::runtime_error {
 public:
  SkipAwakeStatic() : std::runtime_error("by Lumo Settings.") {}
};

/// On until the settings are loaded, which the gate itself never does.
inline bool enabled = true;

/// The first call of a gated hook. With hooks off it throws, and the engine goes on with the next hook.
inline void Done() {
  if (!enabled) throw SkipAwakeStatic();
}

}  // namespace Lumo::AwakeStatic
