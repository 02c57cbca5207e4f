/*
 * A collider shaped as a sphere, described by one radius of 0.5 by default.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  float GetRadius() const { return radius_; }
  void SetRadius(float radius);
  ColliderShape Shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
