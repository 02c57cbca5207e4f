#pragma once
// What lets a box model wear painted stickers: its coloured parts are laid out on one paint
// texture, which is saved per model, so every box of a model (in the levels, in the
// customisation area, on the shelf) shows the same stickers.
#include "game/lunchbox/LunchBoxType.h"

#include <string>

namespace engine {
class GameObject;
}

namespace content {

// The side of the paint texture of a box, in texels.
inline constexpr int kBoxPaintTexels = 512;

std::string BoxPaintSaveName(game::LunchBoxType type);

// `onlyLoad`: the box shows the saved stickers but takes no paint (level and shelf boxes); the box
// being decorated is painted, follows the sticker stage and saves.
void AddBoxPainting(engine::GameObject& box, bool onlyLoad);

}  // namespace content
