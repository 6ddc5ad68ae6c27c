/*
 * Paints a sprite or plain colour whole, as nine stretched cells, or partly filled. Whole and
 * filled images go through FittedRect, whereas slicing works out its own scale from the borders.
 * Changing either sprite also invalidates layouts, because the preferred size follows the sprite
 * shown.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace {

constexpr int kOctants = 8;

/// Where a clock's hand at so many turns from twelve meets the edge of the unit square.
Vec2 EdgeOfSquare(float turns) {
  // Zero turns gives (0.5, 1) and an eighth gives the corner (1, 1); negative turns go
  // anticlockwise.
  const Vec2 hand{std::sin(2.f * kPi * turns), std::cos(2.f * kPi * turns)};
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Image::Image(Sprite sprite, Color color) : _sprite(std::move(sprite)) { SetColor(color); }

Image& Image::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  LayoutController::Invalidate(gameObject);
  return *this;
}

Image& Image::SetOverrideSprite(Sprite sprite) {
  _overrideSprite = std::move(sprite);
  LayoutController::Invalidate(gameObject);
  return *this;
}

Image& Image::SetType(Type type) {
  _type = type;
  return *this;
}

Image& Image::SetFillMethod(FillMethod method) {
  _fillMethod = method;
  return SetType(Type::Filled);
}

void Image::Paint(Painter& painter) const {
  if (_type == Type::Filled) {
    PaintFilled(painter);
  } else if (_type == Type::Sliced && ShownSprite().border != Vec4()) {
    PaintSliced(painter);
  } else {
    painter.Add(ShownSprite(), FittedRect());
  }
}

Rect Image::FittedRect() const {
  const Rect& rect = rectTransform.LocalRect();
  if (!preserveAspect || !ShownSprite()) return rect;
  // A 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2; the smaller makes it 100 by
  // 100, centred.
  const Vec2 ratio = rect.size / ShownSprite().Size();
  const Vec2 size = ShownSprite().Size() * std::min(ratio.x, ratio.y);
  return {rect.Centre() - size * 0.5f, size};
}

void Image::PaintSliced(Painter& painter) const {
  const Sprite& sprite = ShownSprite();
  Rect rect = rectTransform.LocalRect();
  const Vec2 low{sprite.border.x, sprite.border.y};
  const Vec2 high{sprite.border.z, sprite.border.w};
  const Vec2 borders = low + high;

  // Both axes shrink together, so that round corners stay round. The middle keeps some room: squeezed to a sliver, it
  // would be drawn from a blurred level of the texture and show as a seam.
  float scale = unitsPerPixel;
  for (const int axis : {0, 1}) {
    // For a sprite 100 wide with borders of 60 in sum, the divisor is 80. A rectangle 40 wide then
    // gives scale 0.5: borders take 30 and the middle keeps 10.
    if (borders[axis] > 0.f) scale = std::min(scale, rect.size[axis] / Lerp(borders[axis], sprite.Size()[axis], 0.5f));
  }
  if (preserveAspect && borders.y == 0.f && scale < unitsPerPixel) {
    // A bar squeezed in width loses height too: a sprite 20 high at scale 0.5 becomes 10 high,
    // centred in its rectangle.
    const float excess = std::max(rect.size.y - sprite.Size().y * scale, 0.f);
    rect.position.y += excess / 2.f;
    rect.size.y -= excess;
  }

  const std::array cuts{rect.position, rect.position + low * scale, rect.Max() - high * scale, rect.Max()};
  const std::array spriteCuts{Vec2(0.f), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1.f)};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        const Vec2 min{lines[column].x, lines[row].y};
        return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
      };
      painter.Add(sprite, cell(cuts), cell(spriteCuts));
    }
  }
}

void Image::PaintFilled(Painter& painter) const {
  const Sprite& sprite = ShownSprite();
  const Rect rect = FittedRect();
  if (_fillMethod == FillMethod::LeftToRight || _fillMethod == FillMethod::BottomToTop) {
    // The same share cuts rectangle and sprite, so the picture is uncovered rather than squeezed.
    const Vec2 share = _fillMethod == FillMethod::LeftToRight ? Vec2(_fillAmount, 1.f) : Vec2(1.f, _fillAmount);
    painter.Add(sprite, {rect.position, rect.size * share}, {{}, share});
    return;
  }

  const float way = _fillMethod == FillMethod::Clockwise ? 1.f : -1.f;
  const auto vertex = [&](Vec2 at) { return QuadVertex{Vec3(rect.position + rect.size * at, 0.f), sprite.Texel(at)}; };
  const QuadVertex hub = vertex(Vec2(0.5f));
  // The square's corners fall on multiples of an eighth, so each step follows one straight edge.
  // An amount of 0.3 makes steps to 0.125, 0.25 and 0.3.
  for (float from = 0.f; from < _fillAmount; from += 1.f / kOctants) {
    const float to = std::min(from + 1.f / kOctants, _fillAmount);
    // The hub stands at both ends, which folds the quad into a triangle.
    painter.Add(sprite.texture.get(), {hub, vertex(EdgeOfSquare(way * from)), vertex(EdgeOfSquare(way * to)), hub});
  }
}
