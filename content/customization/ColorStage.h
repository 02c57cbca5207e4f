#pragma once
// The colour stage: a grid of colour tiles (the last schemes are try-it tiles behind a video)
// and the OK button that moves on to the stickers.
#include "engine/core/Engine.h"
#include "game/customization/LunchBoxColorCode.h"

#include <string>

namespace game {
class LunchBoxCustomization;
}

namespace content {

inline constexpr const char* kColorOkButtonName = "ColorOkButton";
std::string ColorTileName(game::LunchBoxColorCode code);

// Builds the stage's panel (inactive) under `canvas`, wired to `flow`.
engine::GameObject* BuildColorStage(engine::Transform* canvas, game::LunchBoxCustomization& flow);

}  // namespace content
