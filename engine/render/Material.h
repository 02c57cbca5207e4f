#pragma once
// How a surface looks: colour, texture, glow and shine. Renderers share a material through
// shared_ptr, so changing it changes every renderer that uses it; a renderer's own property
// overrides (MeshRenderer::SetPropertyColor) change only that renderer.
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "", Color color = Color::White()) : name_(std::move(name)), color_(color) {}

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  const std::shared_ptr<Texture>& GetMainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
  Color GetEmission() const { return emission_; }
  void SetEmission(Color emission) { emission_ = emission; }
  // 0 matte .. 1 glossy.
  float GetSmoothness() const { return smoothness_; }
  void SetSmoothness(float smoothness) { smoothness_ = Mathf::Clamp01(smoothness); }
  // 0 smooth colour .. 1 strongly mottled: a fine grain and a soft blotch over the surface, laid
  // out in the mesh's own units so it stays put as the object moves.
  float GetGrain() const { return grain_; }
  void SetGrain(float grain) { grain_ = Mathf::Clamp01(grain); }
  // Drawn after the opaque surfaces, blended by alpha.
  bool IsTransparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

 private:
  std::string name_;
  Color color_;
  std::shared_ptr<Texture> mainTexture_;
  Color emission_ = Color::Black();
  float smoothness_ = 0.3f;
  float grain_ = 0.0f;
  bool transparent_ = false;
};

}  // namespace engine
