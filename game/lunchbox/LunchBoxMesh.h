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

class LunchBoxMesh : public engine::Behaviour {
 public:
  static constexpr const char* kMainTex = "_MainTex";

  void ApplyMaterial(std::shared_ptr<engine::Material> material);
  // Only this renderer changes; the shared material stays as it is.
  void ApplyTexture(std::shared_ptr<engine::Texture> texture);
  engine::MeshRenderer* Renderer();

 private:
  engine::Ref<engine::MeshRenderer> meshRenderer_;
};

}  // namespace game
