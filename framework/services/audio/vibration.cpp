/*
 * Keeps the vibration setting and passes calls on to the device's vibrator. `valid_state` is
 * shared by everything here: `IsEnabled` fills it from the preferences on first use, `SetEnabled`
 * changes it, and a failed call in `CallNative` locks it to `Invalid`.
 */
#include "framework/services/audio/vibration.h"

#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/catched_exception.h"
#include "platform/preferences.h"
#include "platform/services/vibrator.h"

namespace Lumo::Vibration {
namespace {

// `Unknown` means that the preference has not been read yet, `Invalid` that the vibrator has
// failed.
enum class State { Invalid = -5, Unknown = -1, Disabled = 0, Enabled = 1 };

State valid_state = State::Unknown;

void CallNative(const std::function<void(Platform::Vibrator&)>& call) {
  // `IsEnabled` is also false for `Invalid`, so after one failure the vibrator is not tried again
  // and the error is logged once.
  if (!IsAllowPlatform(Platform::Device().platform) || !IsEnabled()) return;
  try {
    Platform::Vibrator& vibrator = Platform::Vibrator::Get();
    // Thrown so that a device without a vibrator takes the same path as a call that fails.
    if (!vibrator.IsAvailable()) throw std::runtime_error("The device has no vibrator");
    call(vibrator);
  } catch (const std::exception& failure) {
    Utils::LogException(failure, fmt::format("Vibration: {} class not found!\n", native_android_class_name));
    valid_state = State::Invalid;
  }
}

}  // namespace

bool IsEnabled() {
  if (valid_state == State::Unknown) {
    // A player who has never saved the setting gets vibration switched on.
    valid_state = Platform::Preferences::GetInt(settings_enabled, 1) == 1 ? State::Enabled : State::Disabled;
  }
  return valid_state == State::Enabled;
}

void SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    Platform::Preferences::SetInt(settings_enabled, enabled ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // The choice is saved above even after a failure and counts again in the next run, but in this
  // one `Invalid` must not be overwritten.
  if (valid_state != State::Invalid) valid_state = enabled ? State::Enabled : State::Disabled;
  Utils::Try("Vibration", [&] { OnVibroEnabled(enabled); });
}

bool IsAllowPlatform(Platform::RuntimePlatform platform) { return platform == Platform::RuntimePlatform::Android; }

void Vibrate(std::int64_t milliseconds) {
  CallNative([milliseconds](Platform::Vibrator& vibrator) { vibrator.Vibrate(milliseconds); });
}

void VibratePattern(const std::vector<std::int64_t>& pattern) {
  // Capturing by reference is fine because `CallNative` runs the function before it returns.
  CallNative([&pattern](Platform::Vibrator& vibrator) { vibrator.VibratePattern(pattern); });
}

// Goes through the same check as the others, so to end a running vibration call it before
// `SetEnabled(false, ...)`; afterwards it does nothing.
void Cancel() { CallNative(&Platform::Vibrator::Stop); }

}  // namespace Lumo::Vibration
