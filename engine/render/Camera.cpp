/*
 * Keeps a camera registered while it is enabled, and converts points between screen pixels,
 * viewport fractions and the world. Screen conversions go through the viewport form, and viewport
 * points reach the world through CameraSpacePoint(). The picking maths reads the same lens
 * settings, aspect and unscaled transform as the matrices, so a change to one side must be matched
 * in the other or picking drifts from what is drawn.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

// The first match in the registry's enable order wins, whatever its depth.
Camera* Camera::Main() {
  for (Camera* camera : RenderRegistry::Get().CamerasByEnableOrder()) {
    if (!camera->IsDestroyed() && camera->CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras = RenderRegistry::Get().Cameras();
  // Filters the local list only; the registry is untouched and the order of the rest is kept.
  std::erase_if(cameras, [](const Camera* c) { return c->IsDestroyed(); });
  return cameras;
}

void Camera::OnEnable() { RenderRegistry::Get().Add(this); }
void Camera::OnDisable() { RenderRegistry::Get().Remove(this); }

// Stays below 180 degrees, where the tangent of the half angle has no finite value.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f); }
void Camera::SetOrthographicSize(float halfHeight) { orthographicSize_ = std::max(halfHeight, 1e-4f); }
void Camera::SetNearClipPlane(float distance) { near_ = std::max(distance, 1e-4f); }
// Measured against the near plane in force at the call, so set near before far when changing both.
void Camera::SetFarClipPlane(float distance) { far_ = std::max(distance, near_ + 1e-3f); }

void Camera::SetRect(Rect viewport) {
  // Clamps the edges rather than the size, so a rect hanging off the screen is cut: x = -0.5 with
  // width 1 becomes x = 0 with width 0.5. One wholly outside ends up with zero size.
  const float x0 = Mathf::Clamp01(viewport.x), y0 = Mathf::Clamp01(viewport.y);
  const float x1 = Mathf::Clamp01(viewport.x + viewport.width), y1 = Mathf::Clamp01(viewport.y + viewport.height);
  rect_ = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

Rect Camera::PixelRect() const {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // An empty viewport reads as square, which keeps the divisions by aspect finite.
  return pixels.height > 0 && pixels.width > 0 ? pixels.width / pixels.height : 1.0f;
}

bool Camera::DrawsLayer(int layer) const {
  // The range test comes first because shifting by a negative count or by 32 or more is undefined.
  // Mask 5 draws layers 0 and 2.
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask_) >> layer) & 1u) != 0;
}

bool Camera::Draws(const Component& renderer) const {
  return !renderer.IsDestroyed() && DrawsLayer(renderer.GetGameObject()->GetLayer());
}

// The flip is the leftmost factor, so it applies last, once the point is in camera space: 10 units
// ahead goes from z = 10 to z = -10.
Matrix4 Camera::ViewMatrix() const {
  const Transform* t = GetTransform();
  const Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), t->GetPosition()) * glm::mat4_cast(t->GetRotation());
  // Scale is ignored, as the eye has none; z flips from "+z ahead" to OpenGL's "-z ahead".
  return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (orthographic_) {
    const float h = orthographicSize_, w = orthographicSize_ * aspect;
    return glm::ortho(-w, w, -h, h, near_, far_);
  }
  return glm::perspective(fieldOfView_ * Mathf::Deg2Rad, aspect, near_, far_);
}

Vector3 Camera::CameraSpacePoint(Vector3 viewport) const {
  // Maps 0..1 to -1..1 about the view's centre. With a 90 degree field of view and aspect 1,
  // viewport (1, 0.5, 10) becomes (10, 0, 10).
  const float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
  const float aspect = Aspect();
  if (orthographic_) return {x * orthographicSize_ * aspect, y * orthographicSize_, viewport.z};
  const float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  return {x * tanHalf * aspect * viewport.z, y * tanHalf * viewport.z, viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Transform* t = GetTransform();
  const Quaternion rotation = t->GetRotation();
  const Vector3 nearPoint = CameraSpacePoint({viewport.x, viewport.y, near_});
  const Vector3 origin = t->GetPosition() + rotation * nearPoint;
  // In perspective the eye is the camera-space origin, so the near point is itself the direction,
  // left unnormalised here. Orthographic rays all run parallel to the camera's forward axis.
  const Vector3 direction = orthographic_ ? rotation * Vector3(0, 0, 1) : rotation * nearPoint;
  return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform* t = GetTransform();
  return t->GetPosition() + t->GetRotation() * CameraSpacePoint(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Undoes ViewportToWorldPoint(). The returned z keeps its sign, so test it before using x and y:
// behind a perspective camera it is negative and x and y come out mirrored.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform* t = GetTransform();
  const Vector3 local = glm::inverse(t->GetRotation()) * (world - t->GetPosition());
  const float aspect = Aspect();
  float x, y;
  if (orthographic_) {
    x = local.x / (orthographicSize_ * aspect);
    y = local.y / orthographicSize_;
  } else {
    const float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    // A point in the camera's own plane has no projection; keep it finite.
    const float depth = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
    x = local.x / (depth * tanHalf * aspect);
    y = local.y / (depth * tanHalf);
  }
  return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  // An empty viewport divides by 1 instead of 0. Otherwise, with a rect 960 pixels wide starting
  // at 960, screen x = 1440 gives 0.5.
  const float w = pixels.width > 0 ? pixels.width : 1.0f, h = pixels.height > 0 ? pixels.height : 1.0f;
  return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

}  // namespace engine
