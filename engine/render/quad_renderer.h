#pragma once

#include "engine/render/quad_list.h"
#include "engine/render/renderer.h"

/// How quads take part in the scene.
struct QuadStyle {
  /// False paints them over whatever stands in front.
  bool depthTest = true;
  /// Whether they dim with the scene's light, as figures do at night.
  bool lit = false;
  /// Whether the fog and the world bend apply.
  bool inWorld = true;
  /// They count as so many units nearer to the camera, so that the ground or a wall does not cut into them.
  float depthBias = 0.f;
};

/// The base of whatever is made of textured quads in the world. They are asked for only when they are drawn.
class QuadRenderer : public Renderer {
 public:
  /// Adds the quads, the hindmost first, in the object's own space.
  virtual void FillQuads(QuadList& quads) const = 0;

  bool IsInWorld() const final { return style.inWorld; }
  bool CanBeCovered() const final { return style.depthTest; }
  void Submit(DrawQueue& queue) const final;

  QuadStyle style;
};
