#pragma once

#include "content/models/kit/model_meshes.h"

// The scenery that moves. None of it has any bearing on play.
namespace Content::Motion {

/// A part that turns for ever about an axis of its own, from the pose given.
GameObject& AddSpinner(GameObject& parent, const ModelMeshes& model, Vec3 position, Vec3 axis, float degreesPerSecond,
                       Quat rotation = kNoRotation);
/// A part that turns to and fro, by `angle` to either side.
GameObject& AddSwinger(GameObject& parent, const ModelMeshes& model, Vec3 position, Vec3 axis, float angle,
                       float periodSeconds, Quat rotation = kNoRotation);
/// A part that keeps upright while its parent turns.
GameObject& AddHanger(GameObject& parent, const ModelMeshes& model, Vec3 position);
void AddSmoke(GameObject& parent, Vec3 position);

}  // namespace Content::Motion
