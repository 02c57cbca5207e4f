#pragma once
// The sticker stage: rows of sticker tiles (a few try-it tiles behind a video, and the stickers
// won as daily rewards, shown once earned), OK, undo and clear, the hints, and the decal painter
// that hovers over the box being decorated with its paint-now trigger.
#include "engine/core/Engine.h"
#include "game/customization/LBStickerCode.h"

#include <string>

namespace game {
class LunchBoxCustomization;
}

namespace content {

inline constexpr const char* kStickersOkButtonName = "StickersOkButton";
inline constexpr const char* kStickersUndoButtonName = "StickersUndoButton";
inline constexpr const char* kStickersClearButtonName = "StickersClearButton";
inline constexpr const char* kStickerDecalPainterName = "StickerDecalPainter";
inline constexpr const char* kPinchHintName = "PinchHint";
inline constexpr const char* kChooseStickerHintName = "ChooseStickerHint";
std::string StickerTileName(game::LBStickerCode code);
// The tiles that ask for a video before they can be chosen.
bool IsTryItSticker(game::LBStickerCode code);
// The stickers given only as daily rewards.
bool IsDailyRewardSticker(game::LBStickerCode code);

// Builds the stage's panel (inactive) under `canvas`, wired to `flow`, and the painter beside
// `flow`'s object, over the box being decorated.
engine::GameObject* BuildStickerStage(engine::Transform* canvas, game::LunchBoxCustomization& flow);

}  // namespace content
