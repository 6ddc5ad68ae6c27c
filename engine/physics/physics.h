#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

/// One bit per layer.
using LayerMask = std::uint32_t;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0.f;
};

/// Queries see every enabled collider where its transform is now.
namespace Physics {

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// Left out by queries that name no mask.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultLayers = ~MaskOf(kIgnoreRaycastLayer);
inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// The layer matrix. All layers meet until told otherwise.
void SetLayersMeet(int layer, int otherLayer, bool meet);

/// The nearest hit, passing over colliders that contain the origin.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kNoLimit, LayerMask mask = kDefaultLayers);

/// Oldest collider first.
std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation = kNoRotation,
                                      LayerMask mask = kDefaultLayers);

/// For the frame: moves the free bodies and reports contacts.
void Step();

}  // namespace Physics
