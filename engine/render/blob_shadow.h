#pragma once

#include <optional>

#include "engine/render/renderer.h"

/// A soft shadow that lies flat under its object and follows its heading and scale. All of them cost one draw call.
/// Give it an object of its own if the object's other components listen for visibility.
class BlobShadow final : public Renderer {
 public:
  struct Setup {
    /// The width (x) and length (z) of what casts it; the soft edge reaches a little farther.
    Vec2 size{1.f, 1.f};
    float opacity = 0.4f;
    /// The ground's height in the world, for things that leave it: the shadow stays there and pales as they rise.
    /// None puts it at the object's own height.
    std::optional<float> groundHeight;
  };
  explicit BlobShadow(Setup setup);

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;

  Setup setup;

 private:
  Vec3 Centre() const;
};
