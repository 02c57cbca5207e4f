#pragma once
// The sticker pictures, drawn in code the first time one is shown (or read) and kept for the run:
// square RGBA images on a white die-cut card, transparent around it.
#include "engine/render/Texture.h"
#include "game/customization/LBStickerCode.h"

#include <memory>

namespace content {

inline constexpr int kStickerArtSize = 128;

// Null for `none`.
std::shared_ptr<engine::Texture> StickerPicture(game::LBStickerCode code);
// Draws the sticker's picture onto `picture` (kStickerArtSize square), as StickerPicture shows it.
void DrawStickerPicture(game::LBStickerCode code, engine::Texture& picture);

}  // namespace content
