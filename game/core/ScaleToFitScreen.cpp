/*
 * Computes how far a sprite must be stretched to cover an orthographic view and applies that to
 * the sprite's own object once.
 */
#include "game/core/ScaleToFitScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::Vector3 ScaleToFitScreen::FitScale(float orthographicSize, int screenWidth, int screenHeight,
                                           engine::Vector2 spriteSize) {
  // A sprite or screen without size would divide by zero below; the scale stays 1 instead.
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || screenHeight <= 0) return {1.0f, 1.0f, 1.0f};
  // Orthographic size is half the view height. Size 5 on 1080 × 1920 pixels gives a view of 5.625
  // × 10 units; a 4.5 × 5 sprite then scales by 1.25 and 2, so its proportions are not kept.
  const float worldHeight = 2.0f * orthographicSize;
  const float worldWidth = worldHeight / static_cast<float>(screenHeight) * static_cast<float>(screenWidth);
  return {worldWidth / spriteSize.x, worldHeight / spriteSize.y, 1.0f};
}

void ScaleToFitScreen::Start() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  engine::Camera* camera = engine::Camera::Main();
  if (!sprite || !sprite->GetSprite() || !camera) return;
  GetTransform()->SetLocalScale(FitScale(camera->GetOrthographicSize(), engine::Screen::Width(),
                                         engine::Screen::Height(), sprite->GetSprite()->WorldSize()));
}

}  // namespace game
