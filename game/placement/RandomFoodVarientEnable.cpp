/*
 * Each activation first switches every listed variant off, then one randomly picked entry on; an
 * empty list changes nothing.
 */
#include "game/placement/RandomFoodVarientEnable.h"

namespace game {

void RandomFoodVarientEnable::OnEnable() {
  if (foodVarients.empty()) return;
  for (const auto& variant : foodVarients) {
    if (engine::GameObject* v = variant.Get()) v->SetActive(false);
  }
  const int pick = engine::Random::Range(0, static_cast<int>(foodVarients.size()));
  if (engine::GameObject* chosen = foodVarients[pick].Get()) chosen->SetActive(true);
}

}  // namespace game
