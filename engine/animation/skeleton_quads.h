#pragma once

#include <unordered_map>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/quad_list.h"

/// Turns a figure's present pose into quads, wherever it is drawn.
class SkeletonQuads {
 public:
  SkeletonQuads(Ref<SkeletonAnimation> figure, float unitsPerPixel) : _figure(figure), _unitsPerPixel(unitsPerPixel) {}

  /// In the object's own x-y plane. Nothing once the figure is gone.
  void Fill(QuadList& quads) const;
  Bounds LocalBounds() const;

 private:
  const Sprite& SpriteOf(const SkeletonData::Attachment& attachment) const;

  Ref<SkeletonAnimation> _figure;
  float _unitsPerPixel;
  mutable std::unordered_map<const SkeletonData::Attachment*, Sprite> _sprites;
};
