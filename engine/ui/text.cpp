/*
 * Lays text out on demand and keeps the result until a property passed through `Change` or the
 * rectangle's size differs. Painting and `FittedSize` share that layout, while `PreferredSize`
 * makes its own at the full font size.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace

Text::Text(std::string text) : _text(std::move(text)) {}
Text::~Text() = default;

template <class T>
Text& Text::Change(T& property, T value) {
  if (property == value) return *this;
  property = std::move(value);
  _fitted.reset();
  LayoutController::Invalidate(gameObject);
  return *this;
}

Text& Text::SetText(std::string text) { return Change(_text, std::move(text)); }
Text& Text::SetFontSize(float size) { return Change(_fontSize, size); }
// The larger size becomes the font size, from which `Fitted` works down.
Text& Text::SetBestFit(float minSize, float maxSize) { return Change(_minSize, {minSize}).SetFontSize(maxSize); }
Text& Text::SetAlignment(Anchor alignment) { return Change(_alignment, alignment); }
Text& Text::SetRichText(bool rich) { return Change(_isRich, rich); }
Text& Text::SetBold(bool bold) { return Change(_isBold, bold); }

Text& Text::SetOutline(Color color, float thickness) {
  // The outline plays no part in `LayOut`, so the kept layout stays valid.
  _outlineColor = color;
  _outlineThickness = thickness;
  return *this;
}

float Text::FittedSize() const { return Fitted().fontSize; }

float Text::PreferredSize(int axis) const {
  // The height depends on the present width, which must therefore be settled first.
  return LayOut(_fontSize, axis == 0 ? kUnlimited : rectTransform.Size().x).Size()[axis];
}

void Text::Paint(Painter& painter) const {
  // Marks and the outline have colours of their own, which the text's must not tint.
  painter.DropGraphicColor();
  Fitted().Paint(painter, rectTransform.LocalRect(), {GetColor(), _alignment, _outlineColor, _outlineThickness});
}

TextLayout Text::LayOut(float size, float width) const { return {ParseLetters(_text, _isRich, _isBold), size, width}; }

const TextLayout& Text::Fitted() const {
  const Vec2 room = rectTransform.Size();
  if (_fitted && _fittedFor == room) return *_fitted;

  TextLayout layout = LayOut(_fontSize, room.x);
  const auto fits = [&] { return !layout.breaksWord && glm::all(glm::lessThanEqual(layout.Size(), room + 0.5f)); };
  // From 14.5 with a minimum of 12 it tries 13.5, 12.5 and 12, and the last is kept even if it
  // does not fit.
  while (_minSize && layout.fontSize > *_minSize && !fits()) {
    layout = LayOut(std::max(layout.fontSize - 1.f, *_minSize), room.x);
  }
  _fitted = std::make_unique<TextLayout>(std::move(layout));
  _fittedFor = room;
  return *_fitted;
}
