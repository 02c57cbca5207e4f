#pragma once
// A piece of a texture drawn as a flat picture: a pixel rectangle of the texture and the pivot
// the picture turns and scales about.
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class Sprite {
 public:
  // A null texture, or a rect outside it, leaves a sprite that draws nothing but is safe to hold.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  Rect GetRect() const { return rect_; }
  // Normalised within the rect: (0, 0) bottom left, (0.5, 0.5) the centre.
  Vector2 GetPivot() const { return pivot_; }
  float GetPixelsPerUnit() const { return pixelsPerUnit_; }
  // The rect in the texture's uv space.
  Rect UVRect() const;
  // Size in world units.
  Vector2 WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  std::string name_;
};

}  // namespace engine
