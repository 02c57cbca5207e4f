/*
 * Implements the rotation, interpolation and smoothing functions on top of glm. Angles are degrees
 * at the interface and radians inside, and the interpolations clamp t to 0..1.
 */
#include "engine/math/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace engine {

Quaternion Euler(Vector3 degrees) {
  const Vector3 r = degrees * Mathf::Deg2Rad;
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

Vector3 EulerAngles(const Quaternion& rotation) {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(rotation);
  float x, y, z;
  glm::extractEulerAngleYXZ(glm::mat4(m), y, x, z);
  auto wrap = [](float degrees) {
    // fmod keeps the sign of its input, so negative angles get a full turn added: -90 becomes 270.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
  };
  return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  // Too short to normalise, so the result is the identity rotation.
  if (glm::length(forward) < 1e-6f) return Quaternion(1, 0, 0, 0);
  forward = glm::normalize(forward);
  if (std::fabs(glm::dot(forward, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
  // Forward is +z in this engine, so the basis is (right, up, forward).
  const Vector3 right = glm::normalize(glm::cross(up, forward));
  // Both inputs are perpendicular unit vectors, so this needs no normalising.
  const Vector3 trueUp = glm::cross(forward, right);
  return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, Mathf::Clamp01(t));
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
  // The floor keeps the division below finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = current - target;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Arriving past the target would swing back: stop on it instead.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = deltaTime > 0.0f ? (output - target) / deltaTime : Vector3(0.0f);
  }
  return output;
}

Color Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace engine
