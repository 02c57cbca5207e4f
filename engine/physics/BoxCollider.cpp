/*
 * Stores a box's edge lengths as absolute values and hands them over unscaled for shape building.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
  size_ = glm::abs(size);
  ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.size = size_;
  return shape;
}

}  // namespace engine
