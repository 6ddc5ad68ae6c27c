#pragma once

#include <string>

#include "content/models/kit/model.h"
#include "engine/render/mesh_renderer.h"

namespace Content {

/// A model that is ready to draw. Keep it in a `static const` and every object that shows it shares the meshes:
///
///     static const ModelMeshes kCart = CartModel();
///     AddModel(object, kCart);
struct ModelMeshes {
  ModelMeshes() = default;
  ModelMeshes(const Model& model);  // NOLINT: a model will do wherever its meshes are asked for.

  /// Each is null when the model has no such parts.
  MeshPtr solid;
  MeshPtr sheer;
};

/// Shows the model on the object itself and answers the renderer of its solid parts, or of its sheer ones when it has
/// nothing else.
MeshRenderer& AddModel(GameObject& object, const ModelMeshes& model);

/// Shows the model on a new child, for a part that moves by itself.
GameObject& AddPart(GameObject& parent, std::string name, const ModelMeshes& model, Vec3 localPosition = kZero);

}  // namespace Content
