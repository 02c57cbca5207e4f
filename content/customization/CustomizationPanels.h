#pragma once
// The screen pieces of the customisation: the box chooser (arrows, pay and watch buttons), the
// back button, and the stage bar over the three stages. The colour stage is ColorStage.h.
#include "engine/core/Engine.h"

namespace game {
class LunchBoxCustomization;
}

namespace content {

inline constexpr const char* kNextBoxButtonName = "NextBoxButton";
inline constexpr const char* kPreviousBoxButtonName = "PreviousBoxButton";
inline constexpr const char* kCustomizeByCoinsButtonName = "CustomizeByCoinsButton";
inline constexpr const char* kCustomizeRvButtonName = "CustomizeRvButton";
inline constexpr const char* kCustomizeNoRvButtonName = "CustomizeNoRvButton";
inline constexpr const char* kCustomizeBackButtonName = "CustomizeBackButton";
inline constexpr const char* kStageBarName = "StageBar";
// Above the game's screens and in-play panels, below the dimming pop-ups and the fade cover.
inline constexpr int kCustomizationCanvasOrder = 10;

// Builds the chooser, back button and stage bar under `canvas` and wires them to `flow`; returns
// the chooser's panel (inactive).
engine::GameObject* BuildBoxChooserPanel(engine::Transform* canvas, game::LunchBoxCustomization& flow);
void BuildBackButton(engine::Transform* canvas, game::LunchBoxCustomization& flow);
void BuildStageBar(engine::Transform* canvas);
// A rounded stage title across the top of a stage panel.
void StageTitle(engine::Transform* panel, const std::string& text);

}  // namespace content
