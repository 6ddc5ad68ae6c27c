/*
 * Gathers helpers for stored identifiers and times, text clean-up, aspect ratios and fades.
 * SetCurrentTimeToPref and HasTimePassed work as a pair on one preference key and must agree on
 * the tick format defined at the top. FadeAction takes its speed from CalcMultiplier once, then
 * moves the alpha frame by frame.
 */
#include "framework/core/utility/utils.h"

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/core/deferred/next_frame_call.h"
#include "platform/calendar.h"
#include "platform/digest.h"
#include "platform/preferences.h"

namespace Lumo::Utils {
namespace {

namespace Preferences = Platform::Preferences;

// A time is stored as universal ticks since the year 1, with the top bit set to say that it was a local time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr Ticks kTicksBefore1970{621'355'968'000'000'000};
constexpr Ticks kLastTick{3'155'378'975'999'999'999};
constexpr std::int64_t kLocalTimeMark = INT64_MIN;
// Keeps the low 62 bits, which drops the local-time mark. kLastTick is below 2^62, about 4.6e18,
// so no valid time loses a bit.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

Ticks TicksNow() { return Platform::Calendar::Now().time_since_epoch() + kTicksBefore1970; }

std::optional<Ticks> ParseTime(std::string_view text) {
  std::int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), stored);
  const Ticks ticks{stored & kTicksMask};
  // The whole text must be one number that fits 64 bits; otherwise it counts as no stored time and
  // the caller's default applies. The mask has made the value non-negative, so only the upper
  // limit is checked.
  if (error != std::errc() || end != text.end() || ticks > kLastTick) return std::nullopt;
  return ticks;
}

}  // namespace

std::string GetUID() {
  std::string uid = Preferences::GetString("UID");
  if (uid.empty()) {
    uid = Platform::NewUuid();
    Preferences::SetString("UID", uid);
    NextFrameCall::SavePrefs();
  }
  return uid;
}

void SetCurrentTimeToPref(std::string_view prefKey) {
  // With the top bit set the number is negative, so the text starts with a minus sign. ParseTime
  // reads it as signed and masks the bit off.
  Preferences::SetString(prefKey, std::to_string(TicksNow().count() | kLocalTimeMark));
  NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view prefKey, std::chrono::milliseconds delay, bool defVal) {
  const std::optional<Ticks> stored = ParseTime(Preferences::GetString(prefKey));
  // Rounding up lets a single tick beyond the delay count: for 1000 ms, 1000.0001 ms becomes 1001
  // and passes, while exactly 1000 does not.
  return stored ? std::chrono::ceil<std::chrono::milliseconds>(TicksNow() - *stored) > delay : defVal;
}

bool HasTimePassed(std::string_view prefKey, int days, bool defVal) {
  return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

std::string Md5Sum(std::string_view text) { return Platform::Md5(text); }

std::string UnencodeHtml(std::string text) {
  for (std::size_t start = text.find("&#"); start != std::string::npos; start = text.find("&#", start)) {
    const std::size_t end = text.find(';', start);
    if (end == std::string::npos) break;
    // The text after the semicolon moves to `start`, so the next search begins there again:
    // "a&#39;b" becomes "ab".
    text.erase(start, end + 1 - start);
  }
  return text;
}

float GetClipLength(const Animator& animator, std::string_view clipName) {
  const SharedController& controller = animator.Controller();
  if (const AnimationClip* clip = controller ? controller->FindClip(clipName) : nullptr) return clip->length;
  Log::Error("Animator [{}] have no clip with name: {}", animator.gameObject.Name(), clipName);
  return 0.f;
}

float GetAspectDelta(float min_aspect, float max_aspect) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return 0.f;
  // The limits are sorted here, so callers may pass them in either order.
  return InverseLerp(std::min(min_aspect, max_aspect), std::max(min_aspect, max_aspect), camera->Aspect());
}

float CalcMultiplier(float current, float target, float duration) {
  return duration == 0.f ? 0.f : std::abs(target - current) / duration;
}

float CalcMultiplier(Vec3 current, Vec3 target, float duration) {
  return CalcMultiplier(0.f, Distance(current, target), duration);
}

Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action<> callback, bool toggle_object) {
  target = Clamp01(target);
  if (toggle_object && target > 0.99f) group->gameObject.SetActive(true);
  // Taken once from the starting alpha: 0.2 to 1 in 2 seconds gives 0.4 per second. A duration of
  // 0 gives speed 0, which skips the loop and sets the target at once.
  const float speed = CalcMultiplier(group->Alpha(), target, duration);
  while (speed > 0.f && group->Alpha() != target) {
    group->SetAlpha(MoveTowards(group->Alpha(), target, speed * Time::UnscaledDelta()));
    co_await NextFrame();
  }
  group->SetAlpha(target);
  if (toggle_object && target < 0.01f) group->gameObject.SetActive(false);
  callback();
}

}  // namespace Lumo::Utils
