#pragma once
// The physics of one World (Bullet inside). Each fixed step it brings the simulation up to date
// with moved transforms and changed components, steps once by the fixed delta time, writes the
// poses of dynamic bodies back to their transforms, and then delivers the trigger overlaps that
// began, went on or ended.
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
namespace physics_internal {
struct BodyEntry;
struct ColliderEntry;
}  // namespace physics_internal

class PhysicsWorld final : public WorldSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void FixedStep() override;

  Vector3 GetGravity() const;
  void SetGravity(Vector3 gravity);

  // Moved transforms and changed colliders and bodies take effect; queries call this first.
  void SyncTransforms();
  // Bullet's own step of this world and nothing around it (no syncing, write-back or triggers):
  // the yardstick benchmarks hold a frame against.
  void StepSimulationOnly(double seconds);
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers);
  // Nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers);

  // Called by the components themselves.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ColliderChanged(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void BodySettingsChanged(Rigidbody& body);

  struct Impl;

 private:
  void FollowTransforms();
  void Rebuild();
  void RebuildCollider(physics_internal::ColliderEntry& entry);
  void RebuildBody(physics_internal::BodyEntry& entry);
  void Configure(physics_internal::BodyEntry& entry);
  void WriteBack();
  static physics_internal::BodyEntry* BodyOf(const Collider& collider);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
