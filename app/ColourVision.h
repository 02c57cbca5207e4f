#pragma once
// How a screenshot looks to a player with red-green colour blindness (the two common kinds,
// at full strength), so screens can be checked for cues that only colour carries.
#include "engine/backend/Backend.h"

#include <optional>
#include <string_view>

namespace app {

enum class ColourVision { Typical, Deuteranopia, Protanopia };

std::optional<ColourVision> ParseColourVision(std::string_view name);
// The image as seen with that vision: linear RGB through the simulation matrices of Machado,
// Oliveira and Fernandes (2009) at severity 1.
void SimulateColourVision(engine::FrameImage& image, ColourVision vision);

}  // namespace app
