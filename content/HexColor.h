#pragma once
// Colours in content files are written "#RRGGBB".
#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace content {

std::optional<engine::Color> ParseHexColor(std::string_view text);
std::string ToHexColor(engine::Color color);

}  // namespace content
