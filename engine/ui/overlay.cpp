/*
 * Immediate-mode controls: drawing calls append items to a shared list and answer at once from the
 * pointer's state, and `Paint` later turns the list into quads in call order. `Clear` has to come
 * before a frame's controls, because it empties the list and refreshes the pointer state that they
 * test. A scroll view shifts and clips the calls that follow it until `EndScrollView`.
 */
#include "engine/ui/overlay.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace Overlay {
namespace {

constexpr Color kPlate = Color::Hex(0x20243A, 0.75f);
constexpr Color kLitPlate = Color::Hex(0x5A68A8, 0.9f);
/// A finger that travels more pixels than this scrolls, and clicks nothing in the scroll view.
constexpr float kScrollThreshold = 10.f;

/// Its rectangles are the screen's own, y up.
struct Item {
  Rect area;
  std::optional<Rect> clip;
  Color plate;
  std::string text;
  Style style;
};

std::vector<Item> items;
Vec2 pressPosition;
Vec2 pointerPosition;
Vec2 pointerDelta;
// Of the scroll view being filled.
std::optional<Rect> viewport;
Vec2 origin;

// Flips y: on a screen 1000 high, an area 20 from the top and 30 high gets its lower edge at 1000
// - 20 - 30 = 950.
Rect OnScreen(Rect area) {
  const Vec2 topLeft = origin + area.position;
  return {{topLeft.x, Screen::Size().y - topLeft.y - area.size.y}, area.size};
}

void Add(Rect area, Color plate, std::string_view text = {}, const Style& style = {}) {
  items.push_back({OnScreen(area), viewport, plate, std::string(text), style});
}

// Goes by where the press began, so a slider or scroll view keeps following a finger that has left
// it.
bool IsHeld(Rect area) { return Input::PointerHeld() && OnScreen(area).Contains(pressPosition); }

bool PlateButton(Rect area, bool lit, std::string_view text, Style style) {
  style.alignment = Anchor::MiddleCenter;
  Add(area, lit || IsHeld(area) ? kLitPlate : kPlate, text, style);
  return InvisibleButton(area);
}

}  // namespace

float LineHeight(const Style& style) { return style.fontSize * Font::kLineHeight; }

void Label(Rect area, std::string_view text, const Style& style) { Add(area, Colors::kClear, text, style); }

bool Button(Rect area, std::string_view text, const Style& style) { return PlateButton(area, false, text, style); }

bool InvisibleButton(Rect area) {
  if (viewport && (!viewport->Contains(pressPosition) || Distance(pressPosition, pointerPosition) > kScrollThreshold)) {
    return false;
  }
  return Input::PointerReleased() && OnScreen(area).Contains(pressPosition) && OnScreen(area).Contains(pointerPosition);
}

bool Toggle(Rect area, bool value, std::string_view text, const Style& style) {
  return value != PlateButton(area, value, text, style);
}

float HorizontalSlider(Rect area, float value, float min, float max) {
  const float knob = area.size.y;
  const float travel = area.size.x - knob;
  // Half a knob is taken off so that the knob centres on the finger: in a 220 by 20 area, 110
  // pixels along gives (110 - 10) / 200 = 0.5.
  if (IsHeld(area)) value = Lerp(min, max, (pointerPosition.x - OnScreen(area).position.x - knob / 2.f) / travel);
  Add(area, kPlate);
  Add({area.position + Vec2(InverseLerp(min, max, value) * travel, 0.f), Vec2(knob)}, kLitPlate);
  return value;
}

Vec2 BeginScrollView(Rect area, Vec2 offset, Vec2 contentSize) {
  // The pointer's y grows upwards but the offset grows downwards, hence the opposite signs.
  if (IsHeld(area)) offset += Vec2(-pointerDelta.x, pointerDelta.y);
  offset = glm::clamp(offset, Vec2(), glm::max(contentSize - area.size, 0.f));
  // The plate and the viewport must be worked out before `origin` changes, since both belong to
  // the surrounding space.
  Add(area, kPlate);
  viewport = OnScreen(area);
  origin = area.position - offset;
  return offset;
}

void EndScrollView() {
  viewport.reset();
  origin = {};
}

void Clear() {
  items.clear();
  EndScrollView();
  // Moving both positions to a new press keeps its first delta at zero; otherwise the jump from
  // the last touch would scroll.
  if (Input::PointerPressed()) pointerPosition = pressPosition = Input::PointerPosition();
  pointerDelta = Input::PointerPosition() - pointerPosition;
  pointerPosition = Input::PointerPosition();
}

void Paint(QuadList& quads) {
  Painter painter(quads, Mat4(1.f));
  for (const Item& item : items) {
    quads.SetClip(item.clip);
    quads.Add(Sprite(), item.area, item.plate);
    TextLayout(ParseLetters(item.text, true), item.style.fontSize, item.area.size.x)
        .Paint(painter, item.area, {item.style.color, item.style.alignment, Colors::kBlack, item.style.outline});
  }
  quads.SetClip(std::nullopt);
}

}  // namespace Overlay
