#pragma once
// Swaps the kitchen room (walls and floor) for the variant of the room's level. Level 1 shows the
// first variant; from level 2 on the variant of that number shows alone (the second entry is
// never used).
#include "game/kitchen/KitchenUpgradeReaction.h"

#include <vector>

namespace engine {
class Feedback;
}  // namespace engine

namespace game {

class OnRoomUpgrade : public KitchenUpgradeReaction {
 public:
  std::vector<engine::Ref<engine::GameObject>> rooms;
  // Odd levels bring a new floor, even ones new walls.
  engine::Ref<engine::Feedback> roomUpgrade_Floor_FB;
  engine::Ref<engine::Feedback> roomUpgrade_Wall_FB;

 protected:
  void Apply(int level) override;
  void PlayUpgradeEffect(int level) override;
};

}  // namespace game
