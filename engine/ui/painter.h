#pragma once

#include "engine/render/quad_list.h"

class Canvas;

/// Carries a graphic's quads from its own space onto its canvas, tinted by its colour and the groups above it.
class Painter {
 public:
  static constexpr Rect kWhole{{0.f, 0.f}, {1.f, 1.f}};

  Painter(QuadList& target, const Mat4& toTarget, Color groupTint = Colors::kWhite, Color color = Colors::kWhite,
          float pixelsPerTargetUnit = 1.f);

  /// From now on only the groups tint, for a graphic that applies its colour itself.
  void DropGraphicColor() { _tint = _groupTint; }

  void Add(const Texture* texture, Quad quad);
  /// A part of a sprite, given in fractions of it from its bottom left, over a rectangle.
  void Add(const Sprite& sprite, Rect rect, Rect part = kWhole, Color color = Colors::kWhite);
  /// Everything in a list that was filled in the graphic's own space.
  void Add(const QuadList& quads);

  /// About how many screen pixels a unit covers.
  float PixelsPerUnit() const;

 private:
  QuadList& _target;
  Mat4 _toTarget;
  Color _groupTint;
  Color _tint;
  float _pixelsPerTargetUnit;
};

/// Paints everything on one canvas: an overlay in screen pixels, a world-space one in its object's own space.
void PaintCanvas(const Canvas& canvas, QuadList& quads);
/// Paints the overlay canvases back to front, then the developers' overlay.
void PaintInterface(QuadList& quads);
