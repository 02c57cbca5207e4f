/*
 * A box collider holding full edge lengths, one unit each by default, not half extents.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 GetSize() const { return size_; }
  void SetSize(Vector3 size);
  ColliderShape Shape() const override;

 private:
  Vector3 size_{1.0f};
};

}  // namespace engine
