/*
 * Turns a model's geometry into meshes and hangs them on game objects. The constructor splits the
 * model by finish, and a finish without triangles becomes a null mesh. AddModel reads those nulls
 * to decide which renderers the object gets.
 */
#include "content/models/kit/model_meshes.h"

namespace Content {
namespace {

/// Shadows lie under every other thing that blends.
constexpr int kSheerOrder = -1;

MeshPtr MeshOf(const Model& model, Finish finish) {
  const Surface surface = model.Geometry(finish);
  return surface.indices.empty() ? nullptr : Mesh::Create(surface);
}

}  // namespace

ModelMeshes::ModelMeshes(const Model& model)
    : solid(MeshOf(model, Finish::Solid)), sheer(MeshOf(model, Finish::Sheer)) {}

MeshRenderer& AddModel(GameObject& object, const ModelMeshes& model) {
  // Made on the first call and then shared by the sheer renderers of later ones.
  static const MaterialPtr kSheer = MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha});
  // A model with neither mesh also leaves here, with a renderer that was given null.
  if (!model.sheer) return object.Add<MeshRenderer>(model.solid);
  MeshRenderer* solid = model.solid ? &object.Add<MeshRenderer>(model.solid) : nullptr;
  MeshRenderer& sheer = object.Add<MeshRenderer>(model.sheer, kSheer);
  sheer.sortingOrder = kSheerOrder;
  return solid ? *solid : sheer;
}

GameObject& AddPart(GameObject& parent, std::string name, const ModelMeshes& model, Vec3 localPosition) {
  GameObject& part = parent.CreateChild(std::move(name), localPosition);
  AddModel(part, model);
  return part;
}

}  // namespace Content
