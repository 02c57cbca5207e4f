/*
 * Stores a sphere's radius, made non-negative, reports changes through ShapeChanged and describes
 * itself as a ColliderShape.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.radius = radius_;
  return shape;
}

}  // namespace engine
