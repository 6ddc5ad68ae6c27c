#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

/// A bar whose handle shows and moves a scroll view's place: 0 at the bottom or left, 1 at the top or right.
class Scrollbar final : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  /// The handle is stretched inside its parent by its anchors.
  explicit Scrollbar(Ref<RectTransform> handle, Direction direction = Direction::BottomToTop);

  /// `share` is how much of the content is in view.
  void Show(float place, float share);
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Event<float> OnDragged;

 private:
  Ref<RectTransform> _handle;
  int _axis;
  float _share = 1.f;
};

/// Lets a finger drag and fling a child rectangle within the object's own. Add a `Mask` to hide what sticks out.
class ScrollView final : public Component, public IDragHandler {
 public:
  struct Setup {
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
  };
  explicit ScrollView(Setup setup) : _setup(setup) {}

  Ref<RectTransform> Content() const { return _setup.content; }
  bool IsHorizontal() const { return _setup.horizontal; }
  bool IsVertical() const { return _setup.vertical; }

  /// (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float place) { ScrollTo(0, place); }
  void SetVerticalNormalizedPosition(float place) { ScrollTo(1, place); }
  /// The bar is hidden while everything is in view.
  void SetVerticalScrollbar(Ref<Scrollbar> bar);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  RectTransform& rectTransform = RectTransform::Of(gameObject);

 private:
  void LateUpdate() override;
  void OnDisable() override;
  /// In the view's space.
  Rect ContentRect() const;
  /// Moves the content as far as it can without leaving a gap.
  void Shift(Vec2 offset);
  void ScrollTo(int axis, float place);

  Setup _setup;
  Ref<Scrollbar> _verticalScrollbar;
  /// Where the dragging finger last was, in the view's space.
  std::optional<Vec2> _grip;
  Vec2 _velocity;
};
