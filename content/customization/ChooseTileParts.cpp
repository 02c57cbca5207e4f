/*
 * Builds the small extras that hang on a choose tile as its children: a feedback object that plays
 * a clip while punching the tile's scale, and a round captioned badge.
 */
#include "content/customization/ChooseTileParts.h"

#include "content/ui/PopupKit.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace content {

engine::Feedback* TileFeedback(const std::string& name, engine::Transform* tile, const char* clip) {
  auto* feedback = engine::World::Current().CreateGameObject(name, tile)->AddComponent<engine::Feedback>();
  feedback->AddPart<engine::SoundPart>(clip, 0.8f);
  feedback->AddPart<engine::ScalePunchPart>(tile, engine::Vector3(0.12f), 0.2f);
  return feedback;
}

engine::GameObject* TileBadge(const std::string& name, engine::Transform* tile, const char* caption, engine::Color color,
                              float tileSize, float inset, float size) {
  // A corner radius of half the size makes the square panel a circle. For a 140 tile with inset
  // 0.34 and size 64, the badge is offset by 47.6 on both axes, its radius is 32 and its caption
  // is 36 high (36.48 rounded).
  engine::Image* badge = popup::Panel(name, tile, {tileSize * inset, tileSize * inset}, {size, size}, color, size * 0.5f);
  popup::Label(name + "_Caption", badge->GetTransform(), caption, {0.0f, 1.0f}, {size, size},
               static_cast<int>(std::lround(size * 0.57f)), popup::CaptionInkOn(color), true);
  return badge->GetGameObject();
}

}  // namespace content
