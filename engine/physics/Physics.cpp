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
  if (Rigidbody* body = GetRigidbody()) return body->GetTransform();
  return collider ? collider->GetTransform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  PhysicsWorld* physics = CurrentPhysics();
  if (!physics) return false;
  const std::vector<RaycastHit> hits = physics->Raycast(ray, maxDistance, layerMask, hitTriggers, true);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  RaycastHit ignored;
  return Raycast(ray, ignored, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  PhysicsWorld* physics = CurrentPhysics();
  if (!physics) return {};
  return physics->Raycast(ray, maxDistance, layerMask, hitTriggers, false);
}

Vector3 Physics::GetGravity() { return World::Current().GetSystem<PhysicsWorld>().GetGravity(); }

void Physics::SetGravity(Vector3 gravity) { World::Current().GetSystem<PhysicsWorld>().SetGravity(gravity); }

}  // namespace engine
