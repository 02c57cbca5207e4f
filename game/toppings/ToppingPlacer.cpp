/*
 * Drives the shaker's animation and drops pieces of the chosen topping. A panel button's event
 * sets the kind, the shake flag starts the animation, and each SpawnTopping call then reads that
 * kind and counts against the limit.
 */
#include "game/toppings/ToppingPlacer.h"

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "game/toppings/ToppingButton.h"

#include <cmath>

namespace game {

void ToppingPlacer::Start() { animator = GetComponent<engine::Animator>(); }

void ToppingPlacer::OnEnable() { ToppingButton::s_Topping_Button_Clicked_event.Add(this, &ToppingPlacer::OnToppingButton); }

void ToppingPlacer::OnDisable() {
  ToppingButton::s_Topping_Button_Clicked_event.Remove(this, &ToppingPlacer::OnToppingButton);
}

void ToppingPlacer::OnToppingButton(ToppingType type) { selectedToppingType = type; }

void ToppingPlacer::SetShaking(bool shaking) {
  // Looked up here as well, because a shake or a stop may arrive before Start has run.
  if (!animator) animator = GetComponent<engine::Animator>();
  if (engine::Animator* shaker = animator.Get()) shaker->SetBool(kShakeParameter, shaking);
}

void ToppingPlacer::ShakeAnimation() { SetShaking(true); }
void ToppingPlacer::StopShakeAnimation() { SetShaking(false); }

void ToppingPlacer::SpawnTopping() {
  // The count is checked before it grows, so the limit's own shake still drops: 61 in all.
  if (currentShakes > maxShakes) return;
  for (const ToppingPlacerData& entry : data) {
    // With no kind chosen every entry is skipped, so such a shake drops nothing and leaves the
    // count as it was.
    if (entry.ToppingType != selectedToppingType || selectedToppingType == ToppingType::none) continue;
    for (const engine::Ref<engine::Transform>& point : spawnPoints) {
      if (!point) continue;
      // The remainder keeps the angle below 360, and the one value turns the piece about all three
      // axes.
      const float r = std::fmod(engine::Random::Range(0.0f, 360.0f), 360.0f);
      engine::Instantiate(entry.Topping_Prefab, point->GetPosition(), engine::Euler(r, r, r), toppingsHolder.Get());
    }
    ++currentShakes;
  }
}

void ToppingPlacer::ToppingsOk_Button_Clicked() { s_ToppingsOk_Button_Clicked_event.Invoke(); }

}  // namespace game
