#pragma once
// Shows a new player how a box is filled, on the very first box of a fresh install: the hand taps
// a tray set until the player picks one, then strokes over the box until the first food lands
// there, and is gone for good.
#include "engine/core/Engine.h"
#include "engine/core/ObjectsOfType.h"
#include "game/core/MiniLevelState.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class FoodItem;
class FoodItemSet;
class LevelManager;

class FirstBoxTutorial : public engine::Behaviour {
 public:
  enum class Step { Waiting, Pick, Stroke, Done };

  static constexpr const char* kPickText = "点一下，选中一种食物";
  static constexpr const char* kStrokeText = "按住在便当盒上划动，放进食物";
  static constexpr float kStrokeReach = 260.0f;  // canvas units either side of the box's middle

  // Scene data: the guide shown while it teaches, the hand in it (on a screen canvas, anchored at
  // its lower-left corner) and the caption.
  engine::Ref<engine::GameObject> guide;
  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::Text> caption;

  Step CurrentStep() const { return step_; }

  void OnMiniLevelState(MiniLevelState state, MiniLevelType type);
  void OnFoodSelected(FoodItem* food);
  void OnFoodSpawned(FoodItem* food);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Enter(Step step);
  FoodItemSet* FirstOpenSet();
  bool PlaceHandOverTray();
  bool PlaceHandOverBox();

  Step step_ = Step::Waiting;
  float stepTime_ = 0.0f;
  // Looked at every frame while the hand shows.
  engine::ObjectsOfType<FoodItemSet> sets_;
  engine::ObjectsOfType<LevelManager> levelManagers_;
};

}  // namespace game
