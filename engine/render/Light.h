#pragma once
// A light source. Directional and spot lights shine along the transform's +z; point and spot
// lights fade out at their range.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

#include <cstddef>

namespace engine {

enum class LightType { Directional, Spot, Point };

class Light : public Behaviour {
 public:
  LightType GetType() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float GetIntensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity < 0 ? 0 : intensity; }
  float GetRange() const { return range_; }
  void SetRange(float range) { range_ = range < 0 ? 0 : range; }
  // Full cone angle, in degrees.
  float GetSpotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = Mathf::Clamp(degrees, 1.0f, 179.0f); }
  bool GetCastShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  // 0 no shadow .. 1 black shadow.
  float GetShadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float strength) { shadowStrength_ = Mathf::Clamp01(strength); }

  Vector3 Direction() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  LightType type_ = LightType::Directional;
  Color color_ = Color::White();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  bool castShadows_ = false;
  float shadowStrength_ = 0.6f;
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
