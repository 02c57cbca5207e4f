#pragma once
// How each kind of special item looks: the foods it shares with the food catalogue keep their
// looks, and the pieces only special levels use (a food pick, a strip of seaweed, a carrot) get
// their own. Targets are the same shapes, see-through.
#include "content/foods/FoodLook.h"
#include "content/special/SpecialItemShape.h"

namespace content {

// Adds the item's parts under `parent`, standing on its origin; renderers take `parent`'s layer.
void BuildSpecialItemLook(engine::GameObject& parent, game::SpecialItemType type, FoodLookStyle style);

}  // namespace content
