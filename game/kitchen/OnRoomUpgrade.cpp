#include "game/kitchen/OnRoomUpgrade.h"

#include "engine/facilities/Feedback.h"
#include "game/kitchen/KitchenVariants.h"

namespace game {

// Level 1 leaves the other variants as the scene built them.
void OnRoomUpgrade::Apply(int level) {
  if (level <= 1) {
    if (engine::GameObject* first = VariantAt(rooms, 0)) first->SetActive(true);
    return;
  }
  ShowOnlyVariant(rooms, static_cast<std::size_t>(level));
}

void OnRoomUpgrade::PlayUpgradeEffect(int level) {
  const engine::Ref<engine::Feedback>& effect = level % 2 == 1 ? roomUpgrade_Floor_FB : roomUpgrade_Wall_FB;
  if (effect) effect->Play();
}

}  // namespace game
