#include "engine/physics/TriggerTrackingDispatcher.h"

#include "engine/physics/PhysicsInternal.h"

#include <algorithm>

namespace engine::physics_internal {

// An object is a trigger from the moment it enters the world until it leaves (changing that
// builds a new object), so a manifold is sorted once, when Bullet makes it.
btPersistentManifold* TriggerTrackingDispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
  btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
  if ((a->getUserIndex() | b->getUserIndex()) & kTriggerObject) triggerManifolds_.push_back(manifold);
  return manifold;
}

void TriggerTrackingDispatcher::releaseManifold(btPersistentManifold* manifold) {
  const auto found = std::find(triggerManifolds_.begin(), triggerManifolds_.end(), manifold);
  if (found != triggerManifolds_.end()) {
    *found = triggerManifolds_.back();
    triggerManifolds_.pop_back();
  }
  btCollisionDispatcher::releaseManifold(manifold);
}

}  // namespace engine::physics_internal
