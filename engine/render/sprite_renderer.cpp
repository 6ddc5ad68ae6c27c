/*
 * Turns a sprite into one quad in the object's own units and derives the bounds from the same
 * rectangle.
 */
#include "engine/render/sprite_renderer.h"

Rect SpriteRenderer::LocalRect() const {
  const Vec2 size = sprite.Size() / pixelsPerUnit * Vec2(flipX ? -1.f : 1.f, 1.f);
  return {-sprite.pivot * size, size};
}

Bounds SpriteRenderer::LocalBounds() const {
  const Rect rect = LocalRect();
  // A flipped sprite has a negative width, so the corners are sorted here.
  return {{glm::min(rect.position, rect.Max()), 0.f}, {glm::max(rect.position, rect.Max()), 0.f}};
}

void SpriteRenderer::FillQuads(QuadList& quads) const {
  if (!sprite) return;
  quads.SetBlend(blend);
  quads.Add(sprite, LocalRect(), color);
}
