#pragma once
// Vector, rotation and colour types of the engine (glm underneath), and the scalar helpers game
// code expects of an engine's maths library.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // 0xRRGGBB, the way artists hand colours over.
  static constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
  }
  Vector4 ToVector() const { return {r, g, b, a}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// A rectangle in x, y, width, height (viewports, UI).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
// a + b held at the ends of the int range instead of wrapping (counters that a save carries).
inline int AddSaturated(int a, int b) {
  int sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? INT_MAX : INT_MIN;
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as engines' RoundToInt does.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

}  // namespace Mathf

// Rotations given in degrees about x, y, z, applied z first, then x, then y (the usual order of
// a y-up engine).
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Critically damped approach of `target` within about `smoothTime` seconds, never overshooting;
// `velocity` carries the motion from one call to the next.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
Color Lerp(const Color& a, const Color& b, float t);

}  // namespace engine
