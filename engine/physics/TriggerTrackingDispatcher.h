#pragma once
// Private to engine/physics: Bullet's collision dispatcher, which also keeps a list of the
// contact manifolds that involve a trigger as Bullet makes and frees them, so the trigger scan
// after each step reads those alone rather than every contact in the world.
#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::physics_internal {

class TriggerTrackingDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
  void releaseManifold(btPersistentManifold* manifold) override;

  // In no particular order.
  const std::vector<btPersistentManifold*>& TriggerManifolds() const { return triggerManifolds_; }

 private:
  std::vector<btPersistentManifold*> triggerManifolds_;
};

}  // namespace engine::physics_internal
