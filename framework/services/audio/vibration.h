#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "platform/device.h"

/// The player's vibration switch, and the way to the device's vibrator. Once that has failed, vibration stays off for
/// the rest of the run.
namespace Lumo::Vibration {

inline constexpr std::string_view native_android_class_name = "com.lumoplugins.nativevibration.Vibration";
inline constexpr std::string_view settings_enabled = "vibroEnabled";

inline Event<bool> OnVibroEnabled;

bool IsEnabled();
void SetEnabled(bool enabled, bool save_settings);
bool IsAllowPlatform(Platform::RuntimePlatform platform);

// These do nothing while vibration is off.
void Vibrate(std::int64_t milliseconds);
/// Milliseconds of rest and of vibration by turns.
void VibratePattern(const std::vector<std::int64_t>& pattern);
void Cancel();

}  // namespace Lumo::Vibration
