#pragma once
// An axis-aligned box: a mesh's extent, or a renderer's in world space.
#include "engine/math/Math.h"

namespace engine {

struct Bounds {
  Vector3 min{0.0f};
  Vector3 max{0.0f};

  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
  Vector3 Extents() const { return (max - min) * 0.5f; }
  bool Contains(Vector3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  }
  void Encapsulate(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // The box around this one after the matrix moved, turned and scaled it.
  Bounds Transformed(const Matrix4& matrix) const;
};

}  // namespace engine
