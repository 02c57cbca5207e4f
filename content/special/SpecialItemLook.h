#pragma once
// How each kind of special item looks: the foods it shares with the food catalogue keep their
// looks, and the pieces only special levels use (a food pick, a strip of seaweed, a carrot) get
// their own. Targets are the same shapes, see-through.
#include "content/foods/FoodLook.h"
#include "game/special/SpecialItem.h"

namespace content {

struct SpecialItemShape {
  engine::Vector3 size{0.3f};  // width, height, depth in world units, standing on y = 0
  engine::Color main = engine::Color::White();  // the colour the target picture draws it in
  bool round = true;  // drawn as a disc in the target picture, else as a rounded card
};

const SpecialItemShape& ShapeOf(game::SpecialItemType type);
// Adds the item's parts under `parent`, standing on its origin; renderers take `parent`'s layer.
void BuildSpecialItemLook(engine::GameObject& parent, game::SpecialItemType type, FoodLookStyle style);

}  // namespace content
