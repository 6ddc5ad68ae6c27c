/*
 * Builds tweens for properties of interface objects. Each public function picks a getter and a
 * setter, and Property binds them to the object and passes them to To.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/image.h"

// The accessors hold references: a tween never outlives its target.

namespace Tweens {
namespace {

// `Value` is deduced from `end`, and both accessors are converted to it. std::invoke lets a member
// function pointer and a lambda serve alike, as Fade needs for its getter, which picks the alpha
// out of a colour.
template <class T, class Value, class Getter, class Setter>
Tween Property(T& object, Getter get, Setter set, Value end, float duration) {
  return To(object, std::function<Value()>([&object, get] { return std::invoke(get, object); }),
            std::function<void(Value)>([&object, set](Value value) { std::invoke(set, object, value); }), end,
            duration);
}

}  // namespace

Tween Fade(Graphic& target, float alpha, float duration) {
  const auto get = [](const Graphic& graphic) { return graphic.GetColor().a; };
  return Property(target, get, &Graphic::SetAlpha, alpha, duration);
}

Tween Tint(Graphic& target, Color end, float duration) {
  return Property(target, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween Fill(Image& target, float amount, float duration) {
  return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween AnchoredMove(RectTransform& target, Vec2 end, float duration) {
  return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration)
      .SetTarget(target.transform);
}

}  // namespace Tweens
