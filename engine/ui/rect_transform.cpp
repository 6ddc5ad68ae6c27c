/*
 * Keeps a rectangle and its transform in step. Setters store their value and call `Place`, which
 * derives position and size from the parent's rectangle and passes a changed rectangle on to the
 * children. A direct move of the transform is noticed by comparing it with the last placing, and
 * is then read back as a new anchored position.
 */
#include "engine/ui/rect_transform.h"

#include <limits>

RectTransform::RectTransform() {
  // An object that was given a place before it was given a rectangle stays there.
  Place(transform.LocalPosition() == kZero ? Vec2() : Vec2(transform.LocalPosition()) - AnchorPointIn(ParentRect()));
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Place(AnchoredPosition());
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Place(AnchoredPosition());
  return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
  // With the anchor point at x 50 and the transform moved to x 80, the anchored position is 30.
  return WasMovedByTransform() ? Vec2(transform.LocalPosition()) - _anchorPoint : _anchoredPosition;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  Place(position);
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
  _sizeDelta = delta;
  Place(AnchoredPosition());
  return *this;
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
  _anchorMin = Vec2(0.f);
  _anchorMax = Vec2(1.f);
  _sizeDelta = -2.f * margin;
  // Keeps the margins equal for any pivot: with margin 10 and pivot 0 it gives -20 * -0.5 = 10,
  // just where the left edge belongs.
  Place(_sizeDelta * (_pivot - 0.5f));
  return *this;
}

void RectTransform::OnParentChanged() {
  // A change that left the local pose alone keeps the anchored position too; any other keeps the place it arrived at.
  Place(WasMovedByTransform() ? Vec2(transform.LocalPosition()) - AnchorPointIn(ParentRect()) : _anchoredPosition);
}

void RectTransform::Place(Vec2 anchoredPosition) {
  const Rect parent = ParentRect();
  _anchoredPosition = anchoredPosition;
  _anchorPoint = AnchorPointIn(parent);
  _anchorSpan = parent.size * (_anchorMax - _anchorMin);
  _placedAt = _anchorPoint + anchoredPosition;
  if (WasMovedByTransform()) transform.SetLocalPosition(Vec3(_placedAt, transform.LocalPosition().z));

  const Vec2 size = _anchorSpan + _sizeDelta;
  const Rect rect{-_pivot * size, size};
  // Children depend on this rectangle but not on where it lies, so a mere move ends here.
  if (rect == _rect) return;
  _rect = rect;
  for (const Transform* child : transform.Children()) {
    if (const auto inner = child->gameObject.Get<RectTransform>()) inner->Place(inner->AnchoredPosition());
  }
}

Rect RectTransform::ParentRect() const {
  const auto parent = transform.Parent() ? transform.Parent()->gameObject.Get<RectTransform>() : nullptr;
  return parent ? parent->_rect : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
  // Between anchors 0 and 1 in a parent from -100 to 100, a pivot of 0.25 gives -100 + 200 * 0.25
  // = -50.
  return parent.position + parent.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec2 RectTransform::ToLocal(Vec2 screenPoint) const {
  // Only the plane of the screen counts, so a depth scale of 0 does no harm.
  const Mat4& toScreen = transform.LocalToWorld();
  const glm::mat2 axes(toScreen);
  if (glm::determinant(axes) == 0.f) return Vec2(std::numeric_limits<float>::max());
  return glm::inverse(axes) * (screenPoint - Vec2(toScreen[3]));
}

Vec2 RectTransform::FractionAt(Vec2 screenPoint) const {
  const Vec2 point = ToLocal(screenPoint);
  return {InverseLerp(_rect.position.x, _rect.Max().x, point.x), InverseLerp(_rect.position.y, _rect.Max().y, point.y)};
}
