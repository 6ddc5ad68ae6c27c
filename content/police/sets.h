#pragma once

#include "content/city/city_map.h"
#include "content/models/kit/kit.h"

// The streets that the stories in town are played in. Each runs along x and is seen from the south.
namespace Content::Police {

/// Where a car drives, along the far kerb.
constexpr Vec3 OnRoad(float x) { return {x, 0.f, 1.7f}; }
/// On the far pavement, so much further back than its middle.
constexpr Vec3 OnPavement(float x, float back = 0.f) { return {x, kGroundHeight, 4.8f + back}; }
inline constexpr Vec3 kBankDoor = OnPavement(0.f, 3.6f);
/// The yaw of a car that drives from left to right.
inline constexpr float kRightward = 90.f;

const ModelMeshes& ShoppingStreet();
const ModelMeshes& CottageStreet();
const ModelMeshes& BankStreet();

}  // namespace Content::Police
