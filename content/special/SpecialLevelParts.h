#pragma once
// The pieces a special level is made of, as scenes and tests build them: a target in the box, an
// item on the tray, the placer that carries items with its aim, and the layers of targets inside
// a box.
#include "content/special/SpecialLayouts.h"
#include "engine/core/Engine.h"

namespace game {
class InsideBoxPlacementColliders;
class PlacementCollider;
class SpecialItem;
class SpecialItemPlacer;
}  // namespace game

namespace content {

// Items lie a little smaller on the tray and grow a little in the hand.
inline constexpr float kTrayItemScale = 0.62f;
inline constexpr float kPickedItemScale = 1.1f;

// A see-through copy of the item it waits for, with a trigger volume of the item's size on the
// "PlacementCollider" layer; `at` is its underside, in `parent`'s space.
game::PlacementCollider* BuildPlacementTarget(engine::Transform* parent, const SpecialTarget& target, int code);
// An item lying on the tray at `at` (the tray's space), with its collider on the "SpecialItem"
// layer.
game::SpecialItem* BuildSpecialTrayItem(engine::Transform* tray, game::SpecialItemType type, int code,
                                        engine::Vector3 at);

// Where the placer may go while it carries an item, in its parent's space.
struct PlacerBounds {
  float xPositive = 2.0f, xNegative = 2.0f, zPositive = 1.5f, zNegative = 3.0f;
};
// The placer with its rays, joystick mover and aim (a dotted column down to the floor and a ring
// on it), `height` above its parent's origin.
game::SpecialItemPlacer* BuildSpecialItemPlacer(engine::Transform* parent, float height, const PlacerBounds& bounds);

// The box's "InsideBoxPlacementColliders" child with the layout's layers, asleep until the lid
// opens, and the holder placed items rest under.
game::InsideBoxPlacementColliders* BuildInsideBoxPlacementColliders(engine::GameObject& box, const SpecialLayout& layout);

}  // namespace content
