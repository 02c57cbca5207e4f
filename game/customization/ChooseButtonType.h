#pragma once
#include <cstdint>

namespace game {

// What a choose button picks: a box colour or a sticker.
enum class ChooseButtonType : std::int32_t { none = 0, LunchBoxColorButton = 1, StickerButton = 2 };

}  // namespace game
