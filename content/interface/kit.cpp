/*
 * Builds the interface's widgets by stacking small steps: Group makes a child object, Picture and
 * Plate give it an image, and buttons, toggles and sliders add behaviour to those. Pictures ignore
 * touches until a widget turns them on, so decoration never blocks the control beneath it. Several
 * helpers read a widget's size at once to scale what goes inside, so a parent must have its final
 * size before it is filled.
 */
#include "content/interface/kit.h"

#include "content/palette.h"
#include "engine/scene/scene.h"
#include "framework/core/layout/safe_area_container.h"

namespace Content::Ui {
namespace {

/// The kit is drawn at twice its size, for dense screens.
constexpr float kKitUnitsPerPixel = 0.5f;
constexpr Color kDusk = Color::Hex(0x1B2050, 0.62f);

// As shares of a button's height. The lip at its bottom puts the middle of its face above its own.
constexpr float kIconShare = 0.6f;
constexpr float kFaceLift = 0.04f;

/// Keeps clicks on a panel from reaching whatever the panel lies on.
class ClickStop final : public Component, public IPointerDownHandler, public IPointerClickHandler {
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent&) override {}
};

// The names must stay in the order of Hue, with one for each value, since the hue is used as the
// index. With "round", index 1 gives "kit/round/red".
std::string KitSprite(std::string_view shape, Hue hue) {
  static constexpr std::array kNames{"green", "red", "blue", "yellow", "orange", "purple", "white"};
  return fmt::format("kit/{}/{}", shape, kNames[static_cast<std::size_t>(hue)]);
}

// Starts at no size and then fits itself to its children. The layout only places the children:
// with control and expansion off, they keep the sizes they were made with.
Widget Line(Widget parent, std::string name, LayoutGroup::Direction direction, float spacing) {
  return Group(parent, std::move(name), {})
      .With<LayoutGroup>(LayoutGroup::Setup{.direction = direction,
                                            .spacing = spacing,
                                            .alignment = Anchor::MiddleCenter,
                                            .controlWidth = false,
                                            .controlHeight = false,
                                            .expandWidth = false,
                                            .expandHeight = false})
      .With<ContentSizeFitter>(ContentSizeFitter::Setup{.width = true, .height = true});
}

// Reads the face's height now, so a later resize leaves the icon as it was. On a face 100 high the
// icon is 60 and sits 4 above the middle. An empty path adds no child.
Widget WithIcon(Widget face, std::string_view icon) {
  const float height = face.rect.Size().y;
  if (!icon.empty()) Picture(face, "Icon", icon, height * kIconShare).At(0.f, height * kFaceLift);
  return face;
}

Widget RoundFace(Widget parent, std::string name, std::string_view icon, Hue hue, float diameter) {
  return WithIcon(Picture(parent, std::move(name), KitSprite("round", hue), diameter), icon);
}

/// A toggle that catches touches over its whole rectangle, whichever of its faces shows.
Widget ToggleArea(Widget parent, std::string name, Vec2 size) {
  // Plate starts out stretched over its parent, so a place and a size are set here. The clear
  // image is there to be touched, not seen.
  return Plate(parent, std::move(name), Colors::kClear).At(0.f, 0.f).Sized(size).With<Toggle>();
}

/// Gives a groove its "Track" and, in that, the "Fill" that it answers with.
Widget AddFill(Widget groove, Hue hue) {
  const float rim = groove.rect.Size().y * 0.13f;
  const Widget track = Group(groove, "Track").Fill(Vec2(rim));
  const Widget fill = Picture(track, "Fill", KitSprite("fill", hue), Vec2()).Fill();
  // Replaces the scale that Picture set, so that the sprite is drawn exactly as high as the track.
  fill.Get<Image>().unitsPerPixel = track.rect.Size().y / fill.Get<Image>().GetSprite().Size().y;
  return fill;
}

// Scales the sprite by its height, so that its ends keep their shape at any width: a sprite 116
// high in a capsule of 58 gets 0.5. This must come after Picture, which sets the kit's usual
// scale.
Widget Capsule(Widget parent, std::string name, std::string_view sprite, Vec2 size) {
  const Widget capsule = Picture(parent, std::move(name), sprite, size);
  Image& image = capsule.Get<Image>();
  image.unitsPerPixel = size.y / image.GetSprite().Size().y;
  return capsule;
}

}  // namespace

Widget ScreenCanvas(std::string name, int sortingOrder) {
  return ScreenCanvas(GameObject::Create(std::move(name)), sortingOrder);
}

Widget ScreenCanvas(GameObject& object, int sortingOrder) {
  object.Add<Canvas>(RenderMode::ScreenSpaceOverlay, sortingOrder).SetReferenceResolution(Widget::kReferenceScreen);
  const auto hasEventSystem = [](const Transform* root) { return bool(root->gameObject.Get<EventSystem>()); };
  // One event system serves all canvases, so it is made for the first and found by the rest. Only
  // root objects are searched, so one that is placed deeper goes unnoticed and a second is made.
  if (std::ranges::none_of(object.GetScene().Roots(), hasEventSystem)) {
    GameObject::Create("EventSystem").Add<EventSystem>();
  }
  return object;
}

Widget SafeArea(Widget screen) { return Group(screen, "SafeArea").With<Lumo::SafeAreaContainer>(); }

// Without a size, a group stretches over its parent.
Widget Group(Widget parent, std::string name) { return Group(parent, std::move(name), {}).Fill(); }

Widget Group(Widget parent, std::string name, Vec2 size) {
  return Widget(parent.object.CreateChild(std::move(name))).Sized(size);
}

Widget Row(Widget parent, std::string name, float spacing) {
  return Line(parent, std::move(name), LayoutGroup::Direction::Row, spacing);
}

Widget Column(Widget parent, std::string name, float spacing) {
  return Line(parent, std::move(name), LayoutGroup::Direction::Column, spacing);
}

// The base of nearly all the kit's visible parts. An empty path gives an image with no sprite and
// loads nothing. Touches are off, so a widget that should react has to turn them on again.
Widget Picture(Widget parent, std::string name, std::string_view sprite, Vec2 size) {
  const Widget picture = Group(parent, std::move(name), size);
  Image& image = picture.Add<Image>(sprite.empty() ? Sprite() : Sprite::Load(sprite));
  image.preserveAspect = true;
  if (sprite.starts_with("kit/")) image.unitsPerPixel = kKitUnitsPerPixel;
  return picture.CatchingTouches(false);
}

Widget Picture(Widget parent, std::string name, std::string_view sprite, float side) {
  return Picture(parent, std::move(name), sprite, Vec2(side));
}

// A plain colour over the whole parent. Unlike Picture it doesn't turn touches off, which
// ToggleArea and SliderBar rely on.
Widget Plate(Widget parent, std::string name, Color color) {
  return Group(parent, std::move(name)).With<Image>(Sprite(), color);
}

Widget Backdrop(Widget parent, std::string name) { return Plate(parent, std::move(name), kDusk); }

Widget Label(Widget parent, std::string name, std::string text, float fontSize, Vec2 size) {
  // Paragraph tints its text with ink, so the white has to be applied after it. The outline keeps
  // white text legible on any colour.
  const Widget label = Paragraph(parent, std::move(name), std::move(text), fontSize, size).Tinted(Colors::kWhite);
  label.Get<Text>().SetBold(true).SetOutline(Palette::kInk);
  return label;
}

Widget Paragraph(Widget parent, std::string name, std::string text, float fontSize, Vec2 size) {
  const Widget paragraph = Group(parent, std::move(name), size);
  // Text that doesn't fit may shrink to a third of its size: 44 can go down to about 14.7.
  paragraph.Add<Text>(std::move(text)).SetBestFit(fontSize / 3.f, fontSize);
  return paragraph.Tinted(Palette::kInk).CatchingTouches(false);
}

Widget Panel(Widget parent, std::string name, Vec2 size) {
  // Both are needed: touches, so that the panel is hit at all, and ClickStop, so that the hit ends
  // there.
  return Picture(parent, std::move(name), "kit/panel", size).CatchingTouches().With<ClickStop>();
}

Widget Well(Widget parent, std::string name, Vec2 size) { return Picture(parent, std::move(name), "kit/well", size); }
Widget Card(Widget parent, std::string name, Vec2 size) { return Picture(parent, std::move(name), "kit/card", size); }
Widget Pill(Widget parent, std::string name, Vec2 size) { return Picture(parent, std::move(name), "kit/pill", size); }

Widget Ribbon(Widget parent, std::string name, std::string text, float width) {
  const Widget ribbon =
      Capsule(parent, std::move(name), "kit/ribbon", {width, 112.f}).At(Anchor::UpperCenter, 0.f, -14.f);
  // The text keeps 85 clear at either end, so a ribbon 600 wide has 430 for it. The width must be
  // well above 170.
  Label(ribbon, "Text", std::move(text), 44.f, {width - 170.f, 66.f}).At(0.f, 15.f);
  return ribbon;
}

Widget Glow(Widget parent, std::string name, float diameter) {
  return Picture(parent, std::move(name), "kit/glow", diameter);
}

Widget Rays(Widget parent, std::string name, float diameter) {
  return Picture(parent, std::move(name), "kit/rays", diameter).Spinning(14.f);
}

Widget Ring(Widget parent, std::string name, float diameter) {
  const Widget ring = Picture(parent, std::move(name), "kit/ring", diameter);
  // The fill method lets the ring be drawn in part, as a sweep, for a countdown or the like.
  ring.Get<Image>().SetFillMethod(Image::FillMethod::Clockwise);
  return ring;
}

Widget Spinner(Widget parent, std::string name, float diameter) {
  return Picture(parent, std::move(name), "kit/spinner", diameter).Spinning(240.f);
}

Widget ProgressBar(Widget parent, std::string name, Vec2 size, Hue hue) {
  const Widget bar = Capsule(parent, std::move(name), "kit/groove", size);
  // A slider is used for the way it sizes its fill by a value. It isn't interactable, so the
  // player can't drag it.
  bar.Add<Slider>(Slider::Setup{.fill = AddFill(bar, hue)}).SetInteractable(false);
  return bar;
}

Widget RoundButton(Widget parent, std::string name, std::string_view icon, Hue hue, float diameter) {
  return RoundFace(parent, std::move(name), icon, hue, diameter).CatchingTouches().With<Button>();
}

Widget WideButton(Widget parent, std::string name, std::string_view icon, Hue hue, Vec2 size) {
  const Widget button = PictureButton(parent, std::move(name), KitSprite("slab", hue), size);
  return WithIcon(button, icon);
}

// A slab without an icon, with a label in its place. At 300 by 100 the text is up to 40 high in a
// box of 244 by 72, raised by 6 to suit the face above the lip.
Widget TextButton(Widget parent, std::string name, std::string text, Hue hue, Vec2 size) {
  const Widget button = WideButton(parent, std::move(name), {}, hue, size);
  Label(button, "Text", std::move(text), size.y * 0.4f, size - Vec2(56.f, 28.f)).At(0.f, 6.f);
  return button;
}

Widget PictureButton(Widget parent, std::string name, std::string_view sprite, Vec2 size) {
  return Picture(parent, std::move(name), sprite, size).CatchingTouches().With<Button>();
}

Widget CloseButton(Widget panel, std::string name) {
  return RoundButton(panel, std::move(name), Icon::kClose, Hue::Red, kSmallButtonSize)
      .At(Anchor::UpperRight, -26.f, -26.f);
}

// Draws both states in full, one over the other, and the toggle shows the one that applies. The
// knobs are 34 either side of the middle with a radius of 36, so they reach 70, exactly half the
// touch area's width.
Widget Switch(Widget parent, std::string name) {
  constexpr Vec2 kGroove{128.f, 58.f};
  const Widget toggle = ToggleArea(parent, std::move(name), {140.f, kSmallButtonSize});
  const Widget off = Capsule(toggle, "Off", "kit/groove", kGroove);
  RoundFace(off, "Knob", {}, Hue::White, 72.f).At(-34.f, 0.f);
  const Widget on = Capsule(toggle, "On", "kit/groove", kGroove);
  AddFill(on, Hue::Green);
  RoundFace(on, "Knob", {}, Hue::White, 72.f).At(34.f, 0.f);
  toggle.Get<Toggle>().SetMarks(on, off);
  return toggle;
}

Widget CheckBox(Widget parent, std::string name, float side) {
  // The card itself is the touch area here, so touches are turned on for it.
  const Widget box = Card(parent, std::move(name), Vec2(side)).CatchingTouches();
  const Widget tick = Picture(box, "Tick", Icon::kTick, side).At(side * 0.08f, side * 0.1f).Tinted(Palette::kLightLeaf);
  // There is a mark for the ticked state alone; unticked, the empty card is what shows.
  box.Add<Toggle>().SetMarks(tick);
  return box;
}

// Neither face catches touches, so a tap reaches the toggle area behind whichever one is showing.
Widget IconToggle(Widget parent, std::string name, std::string_view onIcon, std::string_view offIcon, float diameter) {
  const Widget toggle = ToggleArea(parent, std::move(name), Vec2(diameter));
  const Widget on = RoundFace(toggle, "On", onIcon, Hue::Green, diameter);
  const Widget off = RoundFace(toggle, "Off", offIcon, Hue::White, diameter);
  toggle.Get<Toggle>().SetMarks(on, off);
  return toggle;
}

Widget SliderBar(Widget parent, std::string name, float width, Hue hue) {
  constexpr float kKnob = 68.f;
  // The clear plate is taller than the groove, so a finger needn't hit the thin bar to move it.
  const Widget slider = Plate(parent, std::move(name), Colors::kClear).At(0.f, 0.f).Sized({width, kSmallButtonSize});
  const Widget groove = Capsule(slider, "Groove", "kit/groove", {width - kKnob / 2.f, 40.f});
  const Widget fill = AddFill(groove, hue);
  // The rail is inset by half a knob at each end, which keeps the knob within the slider: at a
  // width of 400 its centre runs from 34 to 366.
  const Widget knob = RoundFace(Group(slider, "Rail").Fill({kKnob / 2.f, 0.f}), "Knob", {}, Hue::White, kKnob);
  return slider.With<Slider>(Slider::Setup{.fill = fill, .handle = knob});
}

}  // namespace Content::Ui
