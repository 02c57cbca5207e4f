#pragma once
// Private to engine/physics: conversions between the engine's maths types and Bullet's.
#include "engine/math/Math.h"

#include <btBulletDynamicsCommon.h>

namespace engine::physics_internal {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(Vector3 position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine::physics_internal
