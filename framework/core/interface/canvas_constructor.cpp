/*
 * Builds interface objects in layers: AddObject makes a child with its RectTransform, and the
 * other builders add graphics, text or controls to it and return the part that callers go on with.
 * Overloads with a height and positionY place a strip at the parent's top; those without leave
 * size and place to the caller or a layout. The toggle needs the most care, since its companion
 * has to be wired in a set order.
 */
#include "framework/core/interface/canvas_constructor.h"

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/agents/service_container.h"

namespace Lumo {
namespace {

constexpr Color kControlColor = Color::Hex(0xBEC8C8);
constexpr Color kKnobOnColor = Color::Hex(0x96DCA0);
constexpr Color kKnobOffColor = Color::Hex(0xD7A0A0);
constexpr Color kViewColor{0.8f, 0.8f, 0.8f, 0.3f};

constexpr Vec2 kDefaultResolution{800.f, 600.f};
constexpr Vec2 kSimpleResolution{700.f, 700.f};
constexpr int kSimpleSortingOrder = -500;

// The full width of the parent along its top edge. With Strip(40, 100) and a pivot at the top, the
// element is 40 high and starts 100 below that edge.
constexpr Vec4 kTopEdge{0.f, 1.f, 1.f, 1.f};

/// A strip across the parent, `positionY` below its top.
Rect Strip(float height, float positionY) { return {{0.f, -positionY}, {0.f, height}}; }

Image& Paint(RectTransform& rect, Color color) {
  Image& image = rect.gameObject.Add<Image>();
  image.SetColor(color);
  return image;
}

Text& AddLabel(RectTransform& parent, std::string label) {
  return CanvasConstructor::AddText(parent, Vec2(0.f), Vec2(1.f), 0.f).SetText(std::move(label));
}

RectTransform& MakeRow(RectTransform& rect) {
  rect.gameObject.Add<LayoutGroup>(LayoutGroup::Setup{.spacing = 10.f, .padding = Padding::All(5.f)});
  return rect;
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  // The knob fills the left half (0 to 0.5) when on and the right half (0.5 to 1) when off. Its
  // size delta is zero, so the anchors alone give its size.
  background->rectTransform.SetAnchors({isOn ? 0.f : 0.5f, 0.f}, {isOn ? 0.5f : 1.f, 1.f});
  background->SetColor(isOn ? kKnobOnColor : kKnobOffColor);
  // Raised last, so that handlers find the knob already moved and coloured.
  OnChangeEvent(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj, RectTransform& canvasRect)
    : baseTran(AddObject(std::move(nameObj), canvasRect).Stretch()) {
  // Assigned in the body because baseObject is declared before baseTran: an initialiser would run
  // first and read baseTran before it is set.
  baseObject = baseTran->gameObject;
}

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::Canvas()) {}

Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode renderMode) {
  Canvas& canvas = GameObject::Create(std::move(nameObj)).Add<Canvas>(renderMode);
  CreateEventSystemIfNotExist();
  return canvas.SetReferenceResolution(kDefaultResolution);
}

RectTransform& CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode renderMode, int sortingOrder) {
  return CreateCanvas(std::move(nameObj), renderMode).SetSortingOrder(sortingOrder).rectTransform;
}

RectTransform& CanvasConstructor::CreateSimpleCanvas() {
  Canvas& canvas = CreateCanvas("SimpleCanvas", RenderMode::ScreenSpaceOverlay);
  // This resolution replaces the 800 by 600 that CreateCanvas has just set.
  return canvas.SetSortingOrder(kSimpleSortingOrder).SetReferenceResolution(kSimpleResolution).rectTransform;
}

void CanvasConstructor::CreateEventSystemIfNotExist() {
  // Runs for each canvas created; an event system that is already current stays in use.
  if (!EventSystem::Current()) GameObject::Create("EventSystem").Add<EventSystem>();
}

RectTransform& CanvasConstructor::AddObject(std::string name, RectTransform& parent) {
  return RectTransform::Of(parent.gameObject.CreateChild(std::move(name)));
}

RectTransform& CanvasConstructor::AddObject(std::string name, RectTransform& parent, Vec4 anchor, Rect rect,
                                            float pivotX, float pivotY) {
  // The size delta is added to the span between the anchors. From 0 to 1 a delta of 0 gives the
  // parent's full size; where both anchors coincide, the delta is the size itself.
  return AddObject(std::move(name), parent)
      .SetPivot({pivotX, pivotY})
      .SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w})
      .SetAnchoredPosition(rect.position)
      .SetSizeDelta(rect.size);
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent) {
  return MakeRow(AddObject("Horizontal", parent));
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent, float height, float positionY) {
  // A pivot of 1 vertically is the row's own top edge, so positionY measures from top to top
  // whatever the height.
  return MakeRow(AddObject("Horizontal", parent, kTopEdge, Strip(height, positionY), 0.5f, 1.f));
}

RectTransform& CanvasConstructor::AddVertical(RectTransform& parent) {
  RectTransform& rect = AddObject("Vertical", parent);
  rect.gameObject.Add<LayoutGroup>(LayoutGroup::Setup{.direction = LayoutGroup::Direction::Column});
  return rect;
}

Text& CanvasConstructor::AddText(RectTransform& parent, Vec4 anchor, Rect rect, float pivotX, float pivotY) {
  // The other text builders end here, so the colour, best fit and centring set below hold for
  // their labels too.
  Text& text = AddObject("Text", parent, anchor, rect, pivotX, pivotY).gameObject.Add<Text>();
  text.SetColor(Colors::kBlack);
  return text.SetBestFit().SetAlignment(Anchor::MiddleCenter);
}

Text& CanvasConstructor::AddText(RectTransform& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
  // Around the centre pivot, the height is what the text adds to its anchored span: between 0 and
  // 1 a height of 0 covers the parent exactly, as AddLabel relies on.
  return AddText(parent, Vec4(anchorMin, anchorMax), Strip(height, 0.f), 0.5f, 0.5f);
}

Text& CanvasConstructor::AddText(std::string label, RectTransform& parent, float height, float positionY) {
  return AddText(parent, kTopEdge, Strip(height, positionY), 0.5f, 1.f).SetText(std::move(label));
}

Button& CanvasConstructor::AddButton(RectTransform& parent, std::string label, Action<> onClick) {
  RectTransform& rect = AddObject("Button", parent);
  Paint(rect, kControlColor);
  Button& button = rect.gameObject.Add<Button>();
  AddLabel(rect, std::move(label));
  button.OnClick.Add(std::move(onClick));
  return button;
}

Toggle& CanvasConstructor::AddToggle(RectTransform& parent, std::string label, bool isOn,
                                     ChangeToggle::Handler onChange) {
  RectTransform& rect = AddObject("Toggle", parent);
  Paint(rect, kControlColor);
  Toggle& toggle = rect.gameObject.Add<Toggle>();
  // The companion colours the knob, so the toggle's own transition is turned off to keep it from
  // changing the same graphic.
  toggle.transition = Selectable::Transition::None;

  ChangeToggle& companion = rect.gameObject.Add<ChangeToggle>();
  companion.background = AddObject("Flag", rect).SetSizeDelta(Vec2(0.f)).gameObject.Add<Image>();
  companion.label = AddLabel(rect, std::move(label));
  companion.toggle = toggle;
  toggle.targetGraphic = companion.background;

  // The order matters. The state is set before OnValueChanged is connected, then OnChange runs
  // once by hand to place the knob, and only after that does the caller's handler join. Connecting
  // it earlier would report the initial state as a change.
  toggle.SetIsOn(isOn);
  toggle.OnValueChanged.Add({&companion, &ChangeToggle::OnChange});
  companion.OnChange(isOn);
  companion.OnChangeEvent.Add(std::move(onChange));
  return toggle;
}

InputField& CanvasConstructor::AddInputField(RectTransform& parent) {
  RectTransform& rect = AddObject("InputField", parent);
  Paint(rect, Colors::kWhite);
  // The label is built first because the field takes it as its text. Rich text is off so that
  // typed markup shows as written.
  InputField& field = rect.gameObject.Add<InputField>(AddLabel(rect, {}).SetRichText(false));
  field.transition = Selectable::Transition::None;
  return field;
}

CanvasConstructor::RectView CanvasConstructor::AddRectView(RectTransform& parent, float contentHeight) {
  RectTransform& view = AddObject("RectView", parent).SetPivot({0.5f, 1.f});
  // Hung from the view's top with its pivot there, so the content grows downwards when its height
  // changes.
  RectTransform& content = AddObject("Content", view, kTopEdge, Strip(contentHeight, 0.f), 0.5f, 1.f);
  view.gameObject.Add<ScrollView>(ScrollView::Setup{.content = content});
  Paint(view, kViewColor);
  view.gameObject.Add<Mask>();
  return {view, content};
}

}  // namespace Lumo
