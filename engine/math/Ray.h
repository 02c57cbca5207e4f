#pragma once
// A half-line from an origin along a unit direction: what cameras make and physics casts.
#include "engine/math/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0, 0, 1};
  Ray() = default;
  Ray(Vector3 from, Vector3 towards) : origin(from), direction(glm::normalize(towards)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
