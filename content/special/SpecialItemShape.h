#pragma once
// The size and colour of each kind of special item, as its look, its targets, the target picture
// and the level checks all take them.
#include "engine/math/Math.h"
#include "game/special/SpecialItemType.h"

namespace content {

struct SpecialItemShape {
  engine::Vector3 size{0.3f};  // width, height, depth in world units, standing on y = 0
  engine::Color main = engine::Color::White();  // the colour the target picture draws it in
  bool round = true;  // drawn as a disc in the target picture, else as a rounded card
};

const SpecialItemShape& ShapeOf(game::SpecialItemType type);

}  // namespace content
