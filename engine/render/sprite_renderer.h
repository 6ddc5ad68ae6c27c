#pragma once

#include "engine/render/quad_renderer.h"

/// A sprite in the object's xy plane with its pivot at the origin. It reads rightly when seen along +z.
class SpriteRenderer final : public QuadRenderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, Color color = Colors::kWhite) : sprite(std::move(sprite)), color(color) {}

  Bounds LocalBounds() const override;
  void FillQuads(QuadList& quads) const override;

  Sprite sprite;
  Color color;
  float pixelsPerUnit = 100.f;
  Blend blend = Blend::Alpha;
  bool flipX = false;

 private:
  Rect LocalRect() const;
};
