#include "engine/ui/tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

// The accessors hold references: a tween never outlives its target.

namespace Tweens {
namespace {

template <class T, class Value, class Getter, class Setter>
Tween Property(T& object, Getter get, Setter set, Value end, float duration) {
  return To(object, std::function<Value()>([&object, get] { return std::invoke(get, object); }),
            std::function<void(Value)>([&object, set](Value value) { std::invoke(set, object, value); }), end,
            duration);
}

Tween AnchoredMoveAlong(int axis, RectTransform& target, float end, float duration) {
  const auto get = [axis](const RectTransform& rect) { return rect.AnchoredPosition()[axis]; };
  const auto set = [axis](RectTransform& rect, float value) {
    Vec2 position = rect.AnchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
  };
  return Property(target, get, set, end, duration).SetTarget(target.transform);
}

}  // namespace

Tween Fade(Graphic& target, float alpha, float duration) {
  const auto get = [](const Graphic& graphic) { return graphic.GetColor().a; };
  return Property(target, get, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(CanvasGroup& target, float alpha, float duration) {
  return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Tint(Graphic& target, Color end, float duration) {
  return Property(target, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween Fill(Image& target, float amount, float duration) {
  return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Slide(Slider& target, float value, float duration) {
  return Property(target, &Slider::Value, &Slider::SetValue, value, duration);
}

Tween AnchoredMove(RectTransform& target, Vec2 end, float duration) {
  return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration)
      .SetTarget(target.transform);
}

Tween AnchoredMoveX(RectTransform& target, float end, float duration) {
  return AnchoredMoveAlong(0, target, end, duration);
}

Tween AnchoredMoveY(RectTransform& target, float end, float duration) {
  return AnchoredMoveAlong(1, target, end, duration);
}

Tween Resize(RectTransform& target, Vec2 sizeDelta, float duration) {
  return Property(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, duration)
      .SetTarget(target.transform);
}

}  // namespace Tweens
