#pragma once
// The decal in hand: a picture, its opacity, radius (half the side of the square it covers, in
// world units) and angle (degrees, counter-clockwise seen from above), at this object's
// position. It shows where it would be painted: a flat preview on the paintable surface below.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/facilities/paint/DecalStamp.h"

#include <memory>

namespace engine {

class MeshRenderer;
class Paintable;

class PaintDecal : public Behaviour {
 public:
  // How far above the surface the preview floats, so it never fights the surface for depth.
  static constexpr float kPreviewLift = 0.004f;

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  float GetOpacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = Mathf::Clamp01(opacity); }
  float GetRadius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius > 0 ? radius : 0.0f; }
  float GetAngle() const { return angle_; }
  void SetAngle(float degrees) { angle_ = degrees; }

  Decal AsDecal() const;
  // The highest paintable surface point straight below, and its paintable; null when none.
  Paintable* SurfaceBelow(Vector3& point) const;
  // The preview, made when the decal wakes; hidden while there is nothing to paint.
  MeshRenderer* Preview() const;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Texture> texture_;
  float opacity_ = 1.0f;
  float radius_ = 0.5f;
  float angle_ = 0.0f;
  Ref<MeshRenderer> preview_;
};

}  // namespace engine
