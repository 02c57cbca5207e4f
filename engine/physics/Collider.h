#pragma once
// A collision volume on a game object. Colliders on a Rigidbody's object and its children make
// up that body; a collider with no body above it is static, yet still follows its transform when
// something moves it. Disabling the collider, deactivating its object or destroying it takes it
// out of the physics world, and any trigger it was overlapping reports an exit.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

class Rigidbody;
namespace physics_internal {
struct ColliderEntry;
}

// A collider's geometry in its own space, before the transform's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 size{1.0f};    // box
  float radius = 0.5f;   // sphere, capsule
  float height = 2.0f;   // capsule, end to end
  int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
};

class Collider : public Behaviour {
 public:
  ~Collider() override;

  // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of pushing bodies away.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vector3 GetCenter() const { return center_; }
  void SetCenter(Vector3 center);
  // The body this collider moves with: the nearest Rigidbody on its object or above it. Looked
  // up again only after the hierarchy or its components have changed.
  Rigidbody* GetAttachedRigidbody() const;

  virtual ColliderShape Shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses call this when their geometry changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vector3 center_{0.0f};
  physics_internal::ColliderEntry* entry_ = nullptr;  // set while in the physics world
  mutable Rigidbody* body_ = nullptr;
  mutable std::uint64_t bodyVersion_ = 0;  // the World's structure version body_ was found at
};

}  // namespace engine
