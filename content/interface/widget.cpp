/*
 * Places, sizes and animates an interface object through calls that change it on the spot and hand
 * the same widget back for chaining. Placement goes straight to the rectangle, while motion and
 * magnification are left to two components that run in LateUpdate. Spinning, Breathing and
 * PoppingIn share one IdleMotion, so they combine; HeightShare writes the same scale as a breath
 * or a pop, so keep those on different objects.
 */
#include "content/interface/widget.h"

#include "engine/tween/ease.h"
#include "engine/ui/button.h"

namespace Content::Ui {
namespace {

constexpr float kBreathSeconds = 1.4f;
constexpr float kPopSeconds = 0.35f;

class IdleMotion final : public Component {
 public:
  float degreesPerSecond = 0.f;
  float breathDepth = 0.f;
  std::optional<float> popDelay;

 private:
  // Restarting the clock is what makes the pop play again at each showing.
  void OnEnable() override { _seconds = 0.f; }

  // Late, so that a widget shown during this frame is already small when it is first drawn.
  void LateUpdate() override {
    _seconds += Time::UnscaledDelta();
    if (degreesPerSecond != 0.f) transform.SetLocalEulerAngles({0.f, 0.f, -degreesPerSecond * _seconds});
    // The scale is written for twice the pop's length, so that it settles at full size: with a
    // delay of 0.2 the spring ends at 0.55 s and the writing at 0.9 s. A widget that merely spins
    // keeps its own scale.
    if (breathDepth == 0.f && (!popDelay || _seconds > *popDelay + 2.f * kPopSeconds)) return;
    const float pop = popDelay ? Eased(Ease::OutBack, (_seconds - *popDelay) / kPopSeconds) : 1.f;
    transform.SetLocalScale(pop * (1.f + breathDepth * std::sin(2.f * kPi * _seconds / kBreathSeconds)));
  }

  float _seconds = 0.f;
};

class HeightShare final : public Component {
 public:
  explicit HeightShare(float width) : _width(width) {}

 private:
  void OnEnable() override { Fit(); }
  // Late, after whatever resized the screen or showed the window in this frame.
  void LateUpdate() override { Fit(); }

  // It looks at the transform itself rather than at what it did last, so that it stays in charge of the scale.
  void Fit() {
    const Transform* parent = transform.Parent();
    if (!parent) return;
    const Vec2 room = RectTransform::Of(parent->gameObject).Size();
    const float across = (room.x - 2.f * Widget::kScreenMargin.x) / _width;
    // A 1280 by 960 parent and a width of 1000 allow 960 / 720 = 1.33 by height but (1280 - 48) /
    // 1000 = 1.232 across, so the zoom is 1.232.
    const float zoom = std::max(1.f, std::min(room.y / Widget::kReferenceScreen.y, across));
    RectTransform& rect = RectTransform::Of(gameObject);
    const bool fits = rect.AnchorMin() == Vec2(0.f) && rect.AnchorMax() == Vec2(1.f) &&
                      Distance(rect.Size() * zoom, room) < kTolerance && transform.LocalScale() == Vec3(zoom);
    if (fits) return;
    transform.SetLocalScale(zoom);
    // Shrinks the rectangle by as much as the scale enlarges it, so it still covers the parent.
    rect.Stretch().SetSizeDelta(room / zoom - room);
  }

  static constexpr float kTolerance = 0.01f;
  float _width;
};

}  // namespace

Widget Widget::At(Anchor anchor, float x, float y) const {
  // Read before the anchors move, since the size of a stretched widget depends on them.
  const Vec2 size = rect.Size();
  rect.SetAnchors(FractionOf(anchor), FractionOf(anchor)).SetSize(size).SetAnchoredPosition({x, y});
  return *this;
}

Widget Widget::Pin(Anchor anchor, Vec2 gap) const {
  // This is 1 at the left or bottom, 0 in the middle and -1 at the right or top: a 108-unit button
  // in the upper right corner with a gap of 24 lands at -78, -78.
  const Vec2 inward = 1.f - 2.f * FractionOf(anchor);
  const Vec2 offset = inward * (gap + rect.Size() / 2.f);
  return At(anchor, offset.x, offset.y);
}

Widget Widget::Fill(Vec2 margin) const {
  rect.Stretch(margin);
  return *this;
}

Widget Widget::Sized(Vec2 size) const {
  rect.SetSize(size);
  return *this;
}

Widget Widget::KeepingHeightShare(float width) const {
  // On a second call the first width stays.
  if (!object.Get<HeightShare>()) object.Add<HeightShare>(width);
  return *this;
}

Widget Widget::Turned(float degrees) const {
  object.transform.SetLocalEulerAngles({0.f, 0.f, degrees});
  return *this;
}

Widget Widget::Mirrored() const {
  object.transform.SetLocalScale(object.transform.LocalScale() * Vec3(-1.f, 1.f, 1.f));
  return *this;
}

Widget Widget::Tinted(Color color) const {
  Get<Graphic>().SetColor(color);
  return *this;
}

Widget Widget::Hidden() const {
  object.SetActive(false);
  return *this;
}

Widget Widget::CatchingTouches(bool catches) const {
  Get<Graphic>().raycastTarget = catches;
  return *this;
}

Widget Widget::OnClick(Action<> action) const {
  Button& button = object.GetOrAdd<Button>();
  button.OnClick.Add(std::move(action));
  if (rect.AnchorMin() != rect.AnchorMax()) button.transition = Selectable::Transition::None;
  return CatchingTouches();
}

Widget Widget::Spinning(float degreesPerSecond) const {
  object.GetOrAdd<IdleMotion>().degreesPerSecond = degreesPerSecond;
  return *this;
}

Widget Widget::Breathing(float depth) const {
  object.GetOrAdd<IdleMotion>().breathDepth = depth;
  return *this;
}

Widget Widget::PoppingIn(float delay) const {
  object.GetOrAdd<IdleMotion>().popDelay = delay;
  return *this;
}

}  // namespace Content::Ui
