#pragma once
// A renderer of a lunch box whose look the colour and sticker components change.
#include "engine/core/Engine.h"

#include <memory>

namespace engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

// Which material of a colour scheme a part wears; the inside floor keeps its own, so the food
// always lies on the same cream liner.
enum class LunchBoxColorRole { Body, Lid, Accent, Unpainted };

class LunchBoxMesh : public engine::Behaviour {
 public:
  static constexpr const char* kMainTex = "_MainTex";

  LunchBoxColorRole colorRole = LunchBoxColorRole::Body;

  void ApplyMaterial(std::shared_ptr<engine::Material> material);
  // Only this renderer changes; the shared material stays as it is.
  void ApplyTexture(std::shared_ptr<engine::Texture> texture);
  engine::MeshRenderer* Renderer();

 private:
  engine::Ref<engine::MeshRenderer> meshRenderer_;
};

}  // namespace game
