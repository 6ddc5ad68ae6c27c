#pragma once

#include "engine/animation/skeleton_quads.h"
#include "engine/render/quad_renderer.h"

/// Draws a figure in the world. Figures whose pictures share an atlas are drawn together.
class SkeletonRenderer final : public QuadRenderer {
 public:
  SkeletonRenderer(Ref<SkeletonAnimation> figure, float unitsPerPixel) : _quads(figure, unitsPerPixel) {}

  Bounds LocalBounds() const override { return _quads.LocalBounds(); }
  void FillQuads(QuadList& quads) const override { _quads.Fill(quads); }

 private:
  SkeletonQuads _quads;
};
