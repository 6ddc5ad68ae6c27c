#pragma once

#include <initializer_list>

#include "engine/ui/rect_transform.h"

namespace Lumo::RectTransformUtils {

inline Vec2 MultiplyV2(std::initializer_list<Vec2> items) {
  Vec2 product(1.f);
  for (const Vec2& item : items) product *= item;
  return product;
}

/// Moves the pivot to the middle and leaves the rectangle where it is.
inline void CenterPivot(RectTransform& rect) {
  const Vec2 centre(0.5f);
  const Vec2 shift = MultiplyV2({centre - rect.Pivot(), rect.SizeDelta(), Vec2(rect.transform.LocalScale())});
  const Vec2 position = rect.AnchoredPosition() + shift;
  rect.SetPivot(centre).SetAnchoredPosition(position);
}

}  // namespace Lumo::RectTransformUtils
