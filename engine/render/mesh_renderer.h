#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

class MeshRenderer final : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds{}; }
  bool IsInWorld() const override { return !material || material->inWorld; }
  void Submit(DrawQueue& queue) const override;

  MeshPtr mesh;
  /// Null is the default material: lit and opaque.
  MaterialPtr material;
  /// Multiplies this renderer's colours only. An alpha below 1 makes even an opaque material fade.
  Color tint = Colors::kWhite;
  /// Not drawn when all of it is farther than this from the camera: for details too small to see. 0 is no limit.
  float drawDistance = 0.f;
};
