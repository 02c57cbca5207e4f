#pragma once
// A view of the scene: where it is drawn on the screen (a normalised viewport rectangle), what
// it sees (perspective or orthographic, clip planes, culling mask) and the conversions between
// screen pixels (origin bottom left), viewport points and the world.
//
// A camera looks along its transform's +z with +y up. ViewMatrix() maps that to OpenGL's view
// space (looking down -z) and ProjectionMatrix() to OpenGL clip space (z in -1..1), so the
// backend draws with ProjectionMatrix() * ViewMatrix() * model.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

#include <cstddef>
#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first enabled camera, on an active object, tagged "MainCamera"; null when there is none.
  static Camera* Main();
  // Every enabled camera on an active object, lowest depth first.
  static std::vector<Camera*> AllCameras();

  bool IsOrthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Vertical, in degrees.
  float GetFieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  // Half the height of the view, in world units.
  float GetOrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight);
  float GetNearClipPlane() const { return near_; }
  float GetFarClipPlane() const { return far_; }
  void SetNearClipPlane(float distance);
  void SetFarClipPlane(float distance);

  // Normalised: (0, 0, 1, 1) is the whole screen.
  Rect GetRect() const { return rect_; }
  void SetRect(Rect viewport);
  // The viewport on the screen, in pixels.
  Rect PixelRect() const;
  // Width over height of the pixel rect.
  float Aspect() const;

  float GetDepth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Bit n set: objects on layer n are drawn.
  int GetCullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool DrawsLayer(int layer) const;
  // The renderer's object is on a layer this camera draws and it has not been destroyed.
  bool Draws(const Component& renderer) const;
  CameraClearFlags GetClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color GetBackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const;

  // Screen points are pixels from the bottom left of the screen; z is the distance in front of
  // the camera, in world units. Viewport points are 0..1 across this camera's rect.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The point at the viewport position on the plane `distance` in front, in camera space.
  Vector3 CameraSpacePoint(Vector3 viewport) const;

  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Rect rect_{0, 0, 1, 1};
  float depth_ = 0.0f;
  int cullingMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_ = Color::Hex(0x314D79);
};

}  // namespace engine
