/*
 * A static front for the current World's PhysicsWorld. Ray queries look the system up and report
 * no hit when there is none, while gravity calls go through GetSystem(). A hit finds its rigidbody
 * through its collider.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

PhysicsWorld* CurrentPhysics() {
  return World::Exists() ? World::Current().FindSystem<PhysicsWorld>() : nullptr;
}

}  // namespace

Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->GetAttachedRigidbody() : nullptr; }

Transform* RaycastHit::GetTransform() const {
  // The body comes first, so a hit on a child collider yields the transform of the object that
  // moves as a whole.
  if (Rigidbody* body = GetRigidbody()) return body->GetTransform();
  return collider ? collider->GetTransform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  PhysicsWorld* physics = CurrentPhysics();
  // On a miss the caller's hit is left as it was, so read it only after a true result.
  return physics && physics->Raycast(ray, hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  RaycastHit ignored;
  return Raycast(ray, ignored, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  PhysicsWorld* physics = CurrentPhysics();
  return physics ? physics->RaycastAll(ray, maxDistance, layerMask, hitTriggers) : std::vector<RaycastHit>{};
}

Vector3 Physics::GetGravity() { return World::Current().GetSystem<PhysicsWorld>().GetGravity(); }

void Physics::SetGravity(Vector3 gravity) { World::Current().GetSystem<PhysicsWorld>().SetGravity(gravity); }

}  // namespace engine
