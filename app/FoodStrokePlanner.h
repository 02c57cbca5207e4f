#pragma once
// Works out where the bot's finger should go to put foods of one kind into the open box, from
// what a player sees: the free spots of the food's footprint and their anchor points (grid
// foods), or the open floor away from walls, dividers and foods already lying there (free foods).
// Only reads the scene; the touches themselves go through the bot's hands.
#include "app/AutoplayPackingPlan.h"
#include "engine/core/Engine.h"

#include <vector>

namespace game {
class LunchBox;
class Placement;
struct FoodItemData;
}  // namespace game

namespace app {

struct PlannedTouch {
  std::vector<engine::Vector2> path;  // screen points; the first is where the finger goes down
  int framesPerPoint = 3;
};

class FoodStrokePlanner {
 public:
  explicit FoodStrokePlanner(const game::LunchBox& box) : box_(box) {}

  // Touches that should drop up to `count` foods of the kind; empty when the box has no room the
  // bot can find for it. `planned`, when given, names the only free spots (indices into
  // SeeSpots()) a grid food may go to.
  std::vector<PlannedTouch> Plan(const game::FoodItemData& data, bool freePlacement, engine::Vector2 footprint,
                                 int count, const std::vector<int>* planned = nullptr) const;
  // The box's grid spots, always in the same order, with the cells they cover on the box floor: free
  // when a food could be dropped there now and the finger can reach it.
  std::vector<SeenSpot> SeeSpots() const;
  // Every grid spot of the box, shown or not, in the order of SeeSpots().
  std::vector<game::Placement*> Spots() const;

 private:
  std::vector<PlannedTouch> GridTouches(const game::FoodItemData& data, int count,
                                        const std::vector<int>* planned) const;
  std::vector<PlannedTouch> FreeTouches(const game::FoodItemData& data, engine::Vector2 footprint, int count) const;

  const game::LunchBox& box_;
};

}  // namespace app
