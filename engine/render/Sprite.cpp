/*
 * Cuts a pixel rectangle out of a texture and converts it to uv coordinates. The rectangle is
 * clipped once, on creation, and later calls work from the stored result. The whole-texture
 * overload takes the same path.
 */
#include "engine/render/Sprite.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    const float w = static_cast<float>(texture->GetWidth()), h = static_cast<float>(texture->GetHeight());
    const float x0 = std::clamp(pixelRect.x, 0.0f, w), y0 = std::clamp(pixelRect.y, 0.0f, h);
    // Clamping from x0 upwards keeps the width from going negative: on a texture 64 wide, x 50
    // with width 30 gives 14, and x 80 gives 0.
    const float x1 = std::clamp(pixelRect.x + pixelRect.width, x0, w);
    const float y1 = std::clamp(pixelRect.y + pixelRect.height, y0, h);
    const Rect rect{x0, y0, x1 - x0, y1 - y0};
    if (!(rect == pixelRect)) {
      Log::Warning("Sprite rect ({}, {}, {}, {}) lies outside its {}x{} texture '{}'; clipped", pixelRect.x,
                   pixelRect.y, pixelRect.width, pixelRect.height, w, h, texture->GetName());
    }
    sprite->rect_ = rect;
    sprite->name_ = texture->GetName();
  }
  sprite->texture_ = std::move(texture);
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  // Measured before the texture is moved into the call below.
  const Rect whole = texture ? Rect{0, 0, static_cast<float>(texture->GetWidth()),
                                    static_cast<float>(texture->GetHeight())}
                             : Rect{};
  return Create(std::move(texture), whole);
}

Rect Sprite::UVRect() const {
  if (!texture_) return {};
  const float w = static_cast<float>(texture_->GetWidth()), h = static_cast<float>(texture_->GetHeight());
  // Texture sizes are at least 1, so these divisions are defined; 16 pixels from x 32 of 64 give x
  // 0.5 and width 0.25.
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
