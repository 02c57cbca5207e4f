#pragma once
// Queries and settings of the current World's physics: rays and gravity.
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;

  Rigidbody* GetRigidbody() const;
  // The transform of the body the collider belongs to, or the collider's own when it has none.
  Transform* GetTransform() const;
};

class Physics {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  // What a ray sees unless told otherwise: everything but the "Ignore Raycast" layer.
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest collider on the layers of the mask within maxDistance of the ray's origin.
  // Triggers are hit too unless hitTriggers is false.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers, bool hitTriggers = true);
  static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers, bool hitTriggers = true);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            bool hitTriggers = true);

  static Vector3 GetGravity();
  static void SetGravity(Vector3 gravity);
};

}  // namespace engine
