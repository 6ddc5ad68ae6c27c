#pragma once

#include "engine/animation/skeleton_quads.h"
#include "engine/ui/graphic.h"

/// Draws a figure in the interface, with its origin on the rectangle's pivot. The rectangle's size does not matter,
/// and it catches no pointers.
class SkeletonGraphic final : public Graphic {
 public:
  SkeletonGraphic(Ref<SkeletonAnimation> figure, float unitsPerPixel);

  void Paint(Painter& painter) const override;

 private:
  SkeletonQuads _quads;
};
