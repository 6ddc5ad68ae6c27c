#pragma once

// Only for the sources of this folder: Bullet's headers go no further.

#include <btBulletDynamicsCommon.h>

#include "engine/math/vector.h"

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromBullet(const btQuaternion& rotation) {
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
