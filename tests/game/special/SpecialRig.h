#pragma once
// A special level on the table, built from the game's own pieces: a box floor with layers of
// targets, the tray of items and the placer, the player's input and a camera looking down on
// them. The lid is left out: the rig opens the targets itself.
#include "content/special/SpecialLayouts.h"
#include "engine/input/InputSimulator.h"
#include "tests/support/GameTest.h"

#include <memory>

namespace engine {
class Camera;
}

namespace game {
class InsideBoxPlacementColliders;
class PlacementCollider;
class SpecialItem;
class SpecialItemPlacer;
}  // namespace game

namespace testing_support {

class SpecialRig : public GameTest {
 protected:
  static constexpr engine::Vector2 kFloor{2.0f, 1.5f};

  void SetUp() override;
  // Builds the layers and the tray of `layout` and opens the targets, as the lid's opening does.
  void Build(const content::SpecialLayout& layout);
  // Two sandwiches (code 1), then an apple on the left one (code 2), then a blueberry on it (3).
  static content::SpecialLayout ThreeLayers();

  game::PlacementCollider* Target(int layer, int index) const;
  // The first tray item of the kind still on the tray.
  game::SpecialItem* TrayItem(game::SpecialItemType type) const;
  engine::Vector2 ScreenOf(engine::Vector3 world) const;
  // The screen point the finger holds for the placer to hang over `target`.
  engine::Vector2 Above(const game::PlacementCollider& target) const;
  engine::Vector2 ScreenOfItem(const game::SpecialItem& item) const;

  // Presses on the item and holds there `frames` frames (the finger stays down).
  void PressOn(const game::SpecialItem& item, int frames);
  // Moves the held finger to `point` over `frames` frames.
  void MoveTo(engine::Vector2 point, int frames);
  void Release();
  // Picks the item, carries it over the target and lets go once it glides in.
  void Carry(const game::SpecialItem& item, const game::PlacementCollider& target);

  engine::Camera* camera = nullptr;
  engine::GameObject* box = nullptr;
  game::InsideBoxPlacementColliders* layers = nullptr;
  engine::GameObject* setting = nullptr;
  game::SpecialItemPlacer* placer = nullptr;
  std::unique_ptr<engine::InputSimulator> input;
  engine::Vector2 finger{0.0f};
};

}  // namespace testing_support
