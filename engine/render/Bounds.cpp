/*
 * Fits a new axis-aligned box around the eight transformed corners of an old one, since a rotation
 * can make any corner the outermost.
 */
#include "engine/render/Bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  const Vector3 first = Vector3(matrix * Vector4(min, 1.0f));
  Bounds result{first, first};
  for (int corner = 1; corner < 8; ++corner) {
    // Bits 0, 1 and 2 choose max over min on x, y and z: corner 5 is (max.x, min.y, max.z).
    const Vector3 local((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                        (corner & 4) ? max.z : min.z);
    result.Encapsulate(Vector3(matrix * Vector4(local, 1.0f)));
  }
  return result;
}

}  // namespace engine
