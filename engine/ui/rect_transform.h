#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

/// The nine places of a rectangle, numbered row by row from the top left.
// clang-format off
enum class Anchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// From (0, 0) at the lower left to (1, 1) at the upper right.
inline Vec2 FractionOf(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, 1.f - static_cast<float>(index / 3) * 0.5f};
}

/// An object's rectangle, pinned to its parent's by two anchors. At first it is 100 by 100, with anchors and pivot in
/// the middle. The object's transform is where the pivot is, and may be moved, turned and scaled like any other; on an
/// overlay canvas its world position is in screen pixels. Every change takes effect inside the call.
class RectTransform final : public Component {
 public:
  /// The object's rectangle, added if it has none.
  static RectTransform& Of(GameObject& object) { return object.GetOrAdd<RectTransform>(); }

  RectTransform();

  /// Fractions of the parent's rectangle. Setting them keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchorMax(Vec2 max) { return SetAnchors(_anchorMin, max); }

  /// A fraction of the rectangle itself.
  Vec2 Pivot() const { return _pivot; }
  RectTransform& SetPivot(Vec2 pivot);

  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const;
  RectTransform& SetAnchoredPosition(Vec2 position);

  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  RectTransform& SetSizeDelta(Vec2 delta);

  Vec2 Size() const { return _rect.size; }
  /// Whatever the anchors are.
  RectTransform& SetSize(Vec2 size) { return SetSizeDelta(size - _anchorSpan); }
  /// Fills the parent but for a margin on each side.
  RectTransform& Stretch(Vec2 margin = {});

  /// In the object's own space, where the pivot is the origin.
  const Rect& LocalRect() const { return _rect; }
  /// On an overlay canvas, a screen point.
  Vec3 WorldCentre() const { return transform.TransformPoint(Vec3(_rect.Centre(), 0.f)); }
  /// These are for overlay canvases. A rectangle scaled to nothing is far from every point.
  Vec2 ToLocal(Vec2 screenPoint) const;
  bool Contains(Vec2 screenPoint) const { return _rect.Contains(ToLocal(screenPoint)); }
  /// From (0, 0) at the lower left to (1, 1) at the upper right, clamped.
  Vec2 FractionAt(Vec2 screenPoint) const;

 private:
  void OnParentChanged() override;

  /// Works out size and position from the parent's rectangle, then does the same for the children if it changed.
  void Place(Vec2 anchoredPosition);
  bool WasMovedByTransform() const { return Vec2(transform.LocalPosition()) != _placedAt; }
  Rect ParentRect() const;
  Vec2 AnchorPointIn(const Rect& parent) const;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{100.f};
  Vec2 _anchoredPosition;
  // What the last placing came to.
  Vec2 _anchorPoint;
  Vec2 _anchorSpan;
  Vec2 _placedAt;
  Rect _rect;
};
