/*
 * Moves content under a finger, a fling or a scrollbar, with each of these ending in `Shift`,
 * which keeps the content within its limits. Dragging builds up a velocity that `LateUpdate`
 * spends once the grip is gone. A dragged bar only raises its event; its handle follows when
 * `LateUpdate` next shows the content's new place.
 */
#include "engine/ui/scroll_view.h"

namespace {

/// What is left of a fling's speed after one frame.
constexpr float kFlingDecay = 0.95f;
/// Units per frame below which a fling is over.
constexpr float kRestSpeed = 0.05f;

}  // namespace

Scrollbar::Scrollbar(Ref<RectTransform> handle, Direction direction)
    : _handle(handle), _axis(direction == Direction::LeftToRight ? 0 : 1) {}

void Scrollbar::Show(float place, float share) {
  _share = Clamp01(share);
  Vec2 min(0.f);
  Vec2 max(1.f);
  // With place 0.5 and share 0.2 the handle spans 0.4 to 0.6.
  min[_axis] = place * (1.f - _share);
  max[_axis] = min[_axis] + _share;
  if (min != _handle->AnchorMin() || max != _handle->AnchorMax()) _handle->SetAnchors(min, max);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const float along = RectTransform::Of(_handle->transform.Parent()->gameObject).FractionAt(event.position)[_axis];
  // The handle's centre can only run from half a share to 1 minus that, so this range is mapped to
  // 0 to 1.
  OnDragged(InverseLerp(_share / 2.f, 1.f - _share / 2.f, along));
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect content = ContentRect();
  const Vec2 hidden = glm::max(content.size - rectTransform.Size(), 0.f);
  const Vec2 passed = rectTransform.LocalRect().position - content.position;
  return {InverseLerp(0.f, hidden.x, passed.x), InverseLerp(0.f, hidden.y, passed.y)};
}

void ScrollView::SetVerticalScrollbar(Ref<Scrollbar> bar) {
  _verticalScrollbar = bar;
  bar->OnDragged.Add({this, &ScrollView::SetVerticalNormalizedPosition});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) { _grip = rectTransform.ToLocal(event.position); }

void ScrollView::OnDrag(const PointerEvent& event) {
  // `OnDisable` may have dropped the grip in mid-drag; later moves are then ignored until a new
  // drag begins.
  if (!_grip) return;
  const Vec2 point = rectTransform.ToLocal(event.position);
  const Vec2 offset = point - *std::exchange(_grip, point);
  _velocity = Lerp(_velocity, offset, 0.5f);
  Shift(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _grip.reset(); }

void ScrollView::LateUpdate() {
  if (!_setup.content) return;
  if (!_grip) {
    _velocity = Length(_velocity) > kRestSpeed ? _velocity * kFlingDecay : Vec2();
    // Even a zero shift matters, as it pulls the content back within limits after a change of
    // size.
    Shift(_velocity);
  }
  if (_verticalScrollbar) {
    const float share = rectTransform.Size().y / std::max(ContentRect().size.y, 1.f);
    _verticalScrollbar->gameObject.SetActive(share < 1.f);
    _verticalScrollbar->Show(NormalizedPosition().y, share);
  }
}

void ScrollView::OnDisable() {
  _grip.reset();
  _velocity = {};
}

// Adds only the content's local position, so the content must be a direct child, and its scale and
// rotation do not count.
Rect ScrollView::ContentRect() const {
  const Rect& rect = _setup.content->LocalRect();
  return {rect.position + Vec2(_setup.content->transform.LocalPosition()), rect.size};
}

void ScrollView::Shift(Vec2 offset) {
  const Rect content = ContentRect();
  const Rect& view = rectTransform.LocalRect();
  for (const int axis : {0, 1}) {
    // Content smaller than the view rests where its pivot says.
    const float slack = std::max(view.size[axis] - content.size[axis], 0.f);
    // For a view from 0 to 100 and content from -50 to 250, `most` is 50 and `least` is -150.
    // Smaller content gets equal limits, hence a single resting place.
    const float most = view.position[axis] - content.position[axis] + slack * _setup.content->Pivot()[axis];
    const float least = most - std::max(content.size[axis] - view.size[axis], 0.f);
    offset[axis] = (axis == 0 ? _setup.horizontal : _setup.vertical) ? Clamp(offset[axis], least, most) : 0.f;
  }
  if (offset != Vec2()) _setup.content->SetAnchoredPosition(_setup.content->AnchoredPosition() + offset);
}

void ScrollView::ScrollTo(int axis, float place) {
  Vec2 offset;
  // Going from 0.25 to 1 with 200 units hidden shifts the content by -150, down to show its top.
  offset[axis] = (NormalizedPosition()[axis] - place) * (ContentRect().size - rectTransform.Size())[axis];
  _velocity = {};
  Shift(offset);
}
