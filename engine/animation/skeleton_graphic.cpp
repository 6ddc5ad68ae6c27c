/*
 * Draws a figure in the interface, filling a new quad list from it at each paint.
 */
#include "engine/animation/skeleton_graphic.h"

#include "engine/ui/painter.h"

SkeletonGraphic::SkeletonGraphic(Ref<SkeletonAnimation> figure, float unitsPerPixel) : _quads(figure, unitsPerPixel) {
  raycastTarget = false;
}

void SkeletonGraphic::Paint(Painter& painter) const {
  QuadList quads;
  _quads.Fill(quads);
  painter.Add(quads);
}
