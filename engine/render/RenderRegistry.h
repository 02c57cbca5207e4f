#pragma once
// What the backend draws: every active and enabled camera, renderer and light of the current
// World. Components join in OnEnable and leave in OnDisable (constant time for renderers and
// lights), so the backend reads ready lists each frame instead of searching the scene.
// Lists may hold a component destroyed this frame; Camera::Draws skips those.
#include "engine/core/World.h"
#include "engine/math/Math.h"

#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;

class RenderRegistry final : public WorldSystem {
 public:
  // The current World's.
  static RenderRegistry& Get();

  // Sorted by depth, lowest first (drawn first); equal depths keep the order they were enabled.
  std::vector<Camera*> Cameras() const;
  // In the order they were enabled.
  const std::vector<Camera*>& CamerasByEnableOrder() const { return cameras_; }
  const std::vector<MeshRenderer*>& MeshRenderers() const { return meshRenderers_; }
  const std::vector<SpriteRenderer*>& SpriteRenderers() const { return spriteRenderers_; }
  const std::vector<Light*>& Lights() const { return lights_; }

  // Light that reaches every surface regardless of the lights.
  Color GetAmbientColor() const { return ambient_; }
  void SetAmbientColor(Color color) { ambient_ = color; }

 private:
  friend class Camera;
  friend class Light;
  friend class MeshRenderer;
  friend class SpriteRenderer;

  void Add(Camera* camera);
  void Remove(Camera* camera);
  void Add(MeshRenderer* renderer);
  void Remove(MeshRenderer* renderer);
  void Add(SpriteRenderer* renderer);
  void Remove(SpriteRenderer* renderer);
  void Add(Light* light);
  void Remove(Light* light);
  template <typename T>
  static void Insert(std::vector<T*>& list, T* item);
  template <typename T>
  static void Erase(std::vector<T*>& list, T* item);

  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<SpriteRenderer*> spriteRenderers_;
  std::vector<Light*> lights_;
  Color ambient_{0.45f, 0.45f, 0.5f, 1.0f};
};

}  // namespace engine
