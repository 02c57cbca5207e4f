#pragma once
// The tray's horizontal 3D strip: lays its elements out side by side each frame, says whether
// content lies beyond either edge, and keeps its box collider on the elements' row.
#include "engine/core/Engine.h"
#include "game/ui/ThreeDScrollElement.h"

#include <vector>

namespace engine {
class BoxCollider;
class Camera;
class Image;
}  // namespace engine

namespace game {

class ThreeDScrollBar : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ThreeDScrollElement>> threeDScrollElements;
  engine::Vector3 fixedPos{0.0f, -0.135f, -1.85f};
  engine::Vector3 offset{0.0f, 0.0f, 0.0f};
  float spacing = 1.0f;
  bool ScrollRight = false;
  bool ScrollLeft = false;
  engine::Ref<engine::Image> rectSnap_Image;
  engine::Ref<engine::Camera> threeDScrollCamera;
  engine::Ref<engine::BoxCollider> boxCollider;

  // The strip scrolls between -negativeXclamp and 0.
  float negativeXclamp() const { return negativeXclamp_; }
  engine::Camera* ThreeDScrollCamera() const;

  static float ClampFor(int elementCount);

 protected:
  void Start() override;
  void Update() override;

 private:
  void DropMissing(bool alsoInactive);

  float negativeXclamp_ = 0.0f;
};

}  // namespace game
