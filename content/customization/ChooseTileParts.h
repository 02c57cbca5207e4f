#pragma once
// The parts every choose tile of the colour and sticker stages has: its tap effect and the
// corner badges of a try-it tile.
#include "engine/core/Engine.h"

namespace engine {
class Feedback;
}

namespace content {

// A click sound and a small scale punch on `tile`.
engine::Feedback* TileFeedback(const std::string& name, engine::Transform* tile, const char* clip);
// A round badge of `size` in the corner of a `tileSize` tile, `inset` (a share of the tile)
// towards its top right; its caption is white or ink, whichever reads on `color`.
engine::GameObject* TileBadge(const std::string& name, engine::Transform* tile, const char* caption, engine::Color color,
                              float tileSize, float inset, float size);

}  // namespace content
