#pragma once
// One sticker of the sticker stage: its code and the picture that becomes the decal.
#include "engine/render/Texture.h"
#include "game/customization/LBStickerCode.h"

#include <memory>

namespace game {

struct LunchBoxSticker {
  LBStickerCode StickerCode = LBStickerCode::none;
  std::shared_ptr<engine::Texture> picture;
};

}  // namespace game
