#pragma once

#include "content/models/kit/model.h"

namespace Content {

/// A piece of scenery, sorted by how far away it is worth drawing.
struct SceneryLayers {
  SceneryLayers() = default;
  explicit SceneryLayers(const Model& model);

  Model masses;
  /// Shadows, and pieces that are small and low: windows, flowers, pickets.
  Model details;
};

}  // namespace Content
