/*
 * Keeps a capsule's radius and height non-negative and its axis within 0 to 2, and reports
 * accepted changes for a later rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = std::fabs(height);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // The axis later indexes the scale vector, so a bad one is refused and the old kept.
  if (axis < 0 || axis > 2) {
    Log::Error("CapsuleCollider on '{}': direction {} is not an axis (0 x, 1 y, 2 z)", GetName(), axis);
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.radius = radius_;
  shape.height = height_;
  shape.direction = direction_;
  return shape;
}

}  // namespace engine
