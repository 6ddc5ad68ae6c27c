#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

struct QuadVertex {
  Vec3 position;
  /// In pixels from the texture's top left, as `Sprite::Texel` gives them.
  Vec2 texel;
  Color color = Colors::kWhite;
};

/// Corners in order round the edge, either way. Both sides show. Repeat a corner to make a triangle.
using Quad = std::array<QuadVertex, 4>;

/// The whole sprite, spread from a corner along two edges.
Quad SpriteQuad(const Sprite& sprite, Vec3 bottomLeft, Vec3 across, Vec3 up, Color color);

/// Textured, tinted quads in the order in which they are painted. Neighbours with one texture cost one draw call.
/// On the screen positions are pixels from the bottom left; in a `QuadRenderer` they are in the object's own space.
class QuadList {
 public:
  /// Neighbouring quads that are painted alike.
  struct Run {
    const Texture* texture;
    Blend blend;
    std::optional<Rect> clip;
    int quadCount;
  };

  /// A null texture is plain white. The texture must live until the frame is drawn. Clear quads are dropped.
  void Add(const Texture* texture, const Quad& quad);
  /// The whole sprite, or a plain colour for an empty one, over an upright rectangle at z = 0.
  void Add(const Sprite& sprite, Rect rect, Color color = Colors::kWhite);

  /// Cuts the quads that follow to a rectangle of the screen. It has no effect in the world.
  void SetClip(std::optional<Rect> clip) { _clip = clip; }
  const std::optional<Rect>& Clip() const { return _clip; }
  /// For the quads that follow; `Blend::Alpha` at first.
  void SetBlend(Blend blend) { _blend = blend; }

  void Clear();
  /// The same picture in as few runs as can paint it: a quad joins the last earlier run that is painted as it is when
  /// nothing painted after that run overlaps it on the screen. Only for flat quads, whose order is all that decides
  /// what covers what.
  QuadList Gathered() const;

  const std::vector<Quad>& Quads() const { return _quads; }
  const std::vector<Run>& Runs() const { return _runs; }

 private:
  std::vector<Quad> _quads;
  std::vector<Run> _runs;
  std::optional<Rect> _clip;
  Blend _blend = Blend::Alpha;
};
