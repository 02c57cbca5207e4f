#pragma once
// A small play scene built from the game's own prefabs: a camera over a fixture box (or a real
// box model), the placement rig and a tray of chosen sets, plus helpers that touch it through the
// input simulator the way a finger would.
#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxLayoutGenerator.h"
#include "content/foods/FoodTray.h"
#include "content/foods/PlacementRig.h"
#include "engine/input/InputSimulator.h"
#include "game/placement/FoodItem.h"
#include "game/placement/Placement.h"
#include "tests/support/GameTest.h"

#include <vector>

namespace engine {
class Camera;
}
namespace game {
class LunchBox;
}

namespace testing_support {

class PlacementScene : public GameTest {
 protected:
  void SetUp() override;

  // A box with the given cells and footprints (one compartment unless given), open and ready.
  void Build(const content::BoxLayout& layout, const std::vector<content::TraySet>& sets);
  void BuildModel(const content::BoxModel& model, const std::vector<content::TraySet>& sets);

  engine::Vector2 ScreenOf(engine::Vector3 world) const;
  engine::Vector2 TrayScreenOf(int set) const;
  // Lifts the finger over tray set `set` without moving (a selection), then lets the repeated
  // selection announcement pass.
  void SelectSet(int set);
  // Presses at the first point, moves through the others one per frame, releases.
  void Stroke(const std::vector<engine::Vector3>& worldPoints, int framesPerPoint = 2);
  // Lets everything dropped so far fall and come to rest.
  void Settle(double seconds = 2.0);

  std::vector<game::Placement*> Spots(game::PlacementType type) const;
  std::vector<game::FoodItem*> FoodsInBox() const;
  engine::Vector3 Floor(engine::Vector2 p) const { return {p.x, 0.0f, p.y}; }

  engine::Camera* camera = nullptr;
  content::BoxObjects box;
  game::LunchBox* lunchBox = nullptr;
  content::PlacementRigObjects rig;
  content::TrayObjects tray;
  std::unique_ptr<engine::InputSimulator> input;
};

}  // namespace testing_support
