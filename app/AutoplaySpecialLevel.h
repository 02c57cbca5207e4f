#pragma once
// How the bot plays a special level: it presses on a tray item the box waits for, carries it over
// that item's target in the box, holds until the item glides in, and lets go. It reads the scene
// to choose (the layer being filled, the targets still open, where the items lie) and acts only
// through touches.
#include "app/AutoplayHands.h"
#include "engine/core/ObjectsOfType.h"

namespace game {
class LunchBox;
class PlacementCollider;
class SpecialItem;
class SpecialItemPlacer;
}  // namespace game

namespace app {

class AutoplaySpecialLevel {
 public:
  // Touches that placed nothing before the level counts as unfinishable.
  static constexpr int kFruitlessTouchLimit = 8;
  static constexpr int kPickFrames = 20;
  static constexpr int kCarryFrames = 24;
  static constexpr int kSettleFrames = 16;

  explicit AutoplaySpecialLevel(AutoplayHands& hands) : hands_(hands) {}

  // Plays one touch when a special level is open for items; false when none is.
  bool Play(game::LunchBox& box);
  bool Stuck() const { return fruitlessTouches_ >= kFruitlessTouchLimit; }
  int ItemsPlaced() const { return itemsPlaced_; }

 private:
  bool Carry(game::SpecialItem& item, const game::PlacementCollider& target);

  AutoplayHands& hands_;
  // Looked at every frame of a special level.
  engine::ObjectsOfType<game::SpecialItem> items_;
  engine::ObjectsOfType<game::SpecialItemPlacer> placers_;
  int fruitlessTouches_ = 0;
  int itemsPlaced_ = 0;
};

}  // namespace app
