#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector.h"

class Texture;

enum class Blend {
  Opaque,
  /// Lets what is behind show through, by the alpha.
  Alpha,
  /// Adds light, by the alpha.
  Additive,
};

enum class Shading { Lit, Unlit };

/// How a mesh is shown. Renderers may share one, and then change together.
struct Material {
  /// Multiplies the vertex colours.
  Color color = Colors::kWhite;
  /// Added after lighting.
  Color emission = Colors::kBlack;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  /// Whether the fog and the world bend apply. Off for far backdrops and for what rides with the camera.
  bool inWorld = true;
  /// Multiplies the colour, and repeats. Dear on a software rasteriser: for small things only.
  std::shared_ptr<const Texture> texture;
  Vec2 textureScale{1.f, 1.f};
  Vec2 textureOffset;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }
