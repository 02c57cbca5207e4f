#pragma once
// Draws a sprite as a flat picture in the object's xy plane, facing -z, tinted by a colour.
// Sprites are drawn after opaque meshes, in sortingOrder, lowest first.
#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <memory>

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool GetFlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool GetFlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The sprite's rectangle in the world, pivot and flips applied; empty without a sprite.
  Bounds WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  int sortingOrder_ = 0;
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
