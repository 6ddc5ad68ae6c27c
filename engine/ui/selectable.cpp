/*
 * Remembers whether a control is pressed and when that last changed. Scale and tint are worked out
 * from this whenever the painter asks, so no update runs each frame.
 */
#include "engine/ui/selectable.h"

#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kSquashSeconds = 0.06f;
constexpr float kReboundSeconds = 0.45f;
constexpr Color kPressedTint{0.9f, 0.9f, 0.94f};
constexpr Color kUnusableTint{0.94f, 0.95f, 1.f, 0.42f};

}  // namespace

bool Selectable::IsInteractable() const {
  if (!_interactable || !IsActiveAndEnabled()) return false;
  for (const Transform* node = &transform; node; node = node->Parent()) {
    const auto group = node->gameObject.Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  _isPressed = true;
  _changedAt = Time::PreciseRealNow();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // Only a press that was accepted may start a rebound.
  if (std::exchange(_isPressed, false)) _changedAt = Time::PreciseRealNow();
}

float Selectable::PaintedScale() const {
  if (transition == Transition::None || !_changedAt) return 1.f;
  const auto elapsed = static_cast<float>(Time::PreciseRealNow() - *_changedAt);
  if (_isPressed) return Lerp(1.f, kPressedScale, elapsed / kSquashSeconds);
  // Unclamped because the elastic ease overshoots: an eased value of 1.1 gives a scale of 1.01.
  return LerpUnclamped(kPressedScale, 1.f, Eased(Ease::OutElastic, elapsed / kReboundSeconds));
}

Color Selectable::PaintedTint() const {
  if (transition == Transition::None) return Colors::kWhite;
  // Looks at the control's own switch alone, so a group that forbids its use does not pale it.
  return !_interactable ? kUnusableTint : _isPressed ? kPressedTint : Colors::kWhite;
}

void Selectable::OnDisable() {
  _isPressed = false;
  _changedAt.reset();
}
