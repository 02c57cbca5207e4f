#pragma once
// A capsule along one local axis; its height runs end to end, caps included. A height below the
// diameter makes a ball.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  float GetRadius() const { return radius_; }
  void SetRadius(float radius);
  float GetHeight() const { return height_; }
  void SetHeight(float height);
  // 0 along x, 1 along y, 2 along z.
  int GetDirection() const { return direction_; }
  void SetDirection(int axis);
  ColliderShape Shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
