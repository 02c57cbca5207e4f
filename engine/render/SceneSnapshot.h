#pragma once
// A picture of the 3D scene for the UI to show (the box the player just packed, on the panel that
// praises it). A request names a rectangle of the screen; the next frame the renderer draws, it
// copies the scene there, under every canvas, into a texture. A backend that draws nothing never
// fills one, so callers show the picture only once it is ready. A request that nobody holds any
// more is dropped unfilled.
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

class SceneSnapshot {
 public:
  // `screenRect` in screen pixels, origin bottom left; it is clipped to the screen when taken.
  static std::shared_ptr<SceneSnapshot> Request(Rect screenRect);
  // The renderer's side: the requests still held, each handed out once.
  static std::vector<std::shared_ptr<SceneSnapshot>> TakePending();

  Rect ScreenRect() const { return screenRect_; }
  bool IsReady() const { return texture_ != nullptr; }
  // Null until the renderer has filled it.
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void Fulfil(std::shared_ptr<Texture> picture) { texture_ = std::move(picture); }

  explicit SceneSnapshot(Rect screenRect) : screenRect_(screenRect) {}

 private:
  Rect screenRect_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
