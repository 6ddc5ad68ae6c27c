#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace Content::Ui {

/// An interface object while its screen is being built. It converts to a handle to the object, its transform, or the
/// first component of any kind on or below it, so it can be put straight into a `Setup`:
///
///     const Widget screen = ScreenCanvas("Menu");
///     const Widget play = RoundButton(screen, "Play", Icon::kPlay, Hue::Green, 220).Pin(Anchor::LowerCenter);
///     screen.Add<Menu>(Menu::Setup{.play = play});
///
/// Lengths are in units of a 1280 by 720 screen, y up. A widget starts in the middle of its parent, and its pivot is
/// its own middle.
class Widget {
 public:
  static constexpr Vec2 kReferenceScreen{1280.f, 720.f};
  static constexpr Vec2 kScreenMargin{24.f, 24.f};

  Widget(GameObject& target) : object(target), rect(RectTransform::Of(target)) {}

  /// Moves its middle so far from the parent's middle, or from another of the parent's nine places.
  Widget At(float x, float y) const { return At(Anchor::MiddleCenter, x, y); }
  Widget At(Anchor anchor, float x = 0.f, float y = 0.f) const;
  /// Tucks it into an edge or a corner of the parent, leaving a gap. Give it its size first.
  Widget Pin(Anchor anchor, Vec2 gap = kScreenMargin) const;
  /// Stretches it over the parent but for a margin on each side.
  Widget Fill(Vec2 margin = {}) const;
  Widget Sized(Vec2 size) const;
  /// For a widget that fills its parent, such as a window's backdrop. A screen taller than 16:9 has more units up and
  /// down, which would leave a window and its buttons a smaller share of its height; this magnifies what the widget
  /// holds to keep that share, as far as `width` units still fit across. It takes over the widget's scale.
  Widget KeepingHeightShare(float width) const;
  /// Anticlockwise.
  Widget Turned(float degrees) const;
  Widget Mirrored() const;

  Widget Tinted(Color color) const;
  Widget Hidden() const;
  /// Pictures and labels let touches through unless they are told this.
  Widget CatchingTouches(bool catches = true) const;
  /// Makes it a button, if it is not one yet. One that is stretched, like a backdrop, does not squash.
  Widget OnClick(Action<> action) const;

  // Idle motion. It runs on real time, and is no tween, so nothing that stops tweens can leave it stuck.
  /// Clockwise.
  Widget Spinning(float degreesPerSecond) const;
  /// Swells and shrinks gently, to draw the eye. Like `PoppingIn` it takes over the scale.
  Widget Breathing(float depth = 0.05f) const;
  /// Springs up from nothing whenever it is shown.
  Widget PoppingIn(float delay = 0.f) const;

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object.Add<T>(std::forward<Args>(args)...);
  }

  /// Like `Add`, for the middle of a chain.
  template <class T, class... Args>
  Widget With(Args&&... args) const {
    Add<T>(std::forward<Args>(args)...);
    return *this;
  }

  template <class T>
  T& Get() const {
    return *object.GetInChildren<T>(Include::Inactive);
  }

  /// By name, or by a path such as "Bar/Fill".
  Widget Child(std::string_view path) const { return object.transform.Find(path)->gameObject; }

  operator Ref<GameObject>() const { return object; }
  operator Ref<Transform>() const { return object.transform; }
  template <class T>
  operator Ref<T>() const {
    return Get<T>();
  }

  GameObject& object;
  RectTransform& rect;
};

}  // namespace Content::Ui
