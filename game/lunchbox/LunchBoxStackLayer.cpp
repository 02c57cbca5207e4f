/*
 * Collects the foods spawned while this tray is the selected one and moves them under the tray's
 * own holder. The spawn and stack events are static, so each enabled tray hears them all and
 * IsSelected tells the trays apart. A tap goes the other way, up to the stack, which decides
 * whether the tray may slide out.
 */
#include "game/lunchbox/LunchBoxStackLayer.h"

#include "engine/physics/Rigidbody.h"
#include "game/lunchbox/LunchBoxStacked.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodPlacer.h"

#include <algorithm>

namespace game {

LunchBoxStacked* LunchBoxStackLayer::Stack() const { return lunchBoxStacked_ref_Parent.Get(); }

void LunchBoxStackLayer::Start() {
  if (!lunchBoxStacked_ref_Parent) lunchBoxStacked_ref_Parent = GetComponentInParent<LunchBoxStacked>();
}

void LunchBoxStackLayer::OnEnable() {
  FoodPlacer::s_FoodItemSpawned_event.Add(this, &LunchBoxStackLayer::AddItems);
  LunchBoxStacked::s_OnLBStackedState_event.Add(this, &LunchBoxStackLayer::OnLBStackedState);
}

void LunchBoxStackLayer::OnDisable() {
  FoodPlacer::s_FoodItemSpawned_event.Remove(this, &LunchBoxStackLayer::AddItems);
  LunchBoxStacked::s_OnLBStackedState_event.Remove(this, &LunchBoxStackLayer::OnLBStackedState);
}

void LunchBoxStackLayer::SetParent_SelectedLayer() {
  // Same lookup as in Start, so a tap that arrives before Start still finds the stack.
  if (!lunchBoxStacked_ref_Parent) lunchBoxStacked_ref_Parent = GetComponentInParent<LunchBoxStacked>();
  if (LunchBoxStacked* stack = lunchBoxStacked_ref_Parent.Get()) stack->SetSelectedLayer(this);
}

void LunchBoxStackLayer::AddItems(FoodItem* foodItem) {
  if (foodItem == nullptr || !IsSelected) return;
  const bool known = std::any_of(foodItems.begin(), foodItems.end(),
                                 [foodItem](const engine::Ref<FoodItem>& item) { return item.Get() == foodItem; });
  // Foods are compared by identity: a second announcement of one food must not list it twice.
  if (known) return;
  foodItems.emplace_back(foodItem);
  if (foodItems_Holder) foodItem->GetTransform()->SetParent(foodItems_Holder.Get(), true);
  foodItem->GetTransform()->SetRotation(engine::Euler(0.0f, 0.0f, 0.0f));
}

void LunchBoxStackLayer::OnLBStackedState(LunchBoxStackedState state) {
  // Raised on every tray, selected or not; listeners have to check IsSelected themselves.
  if (state == LunchBoxStackedState::Unstacked) OnSelected_event.Invoke();
  if (state == LunchBoxStackedState::StackingLayer && IsSelected) HoldFoodsToTray();
}

void LunchBoxStackLayer::HoldFoodsToTray() {
  for (const engine::Ref<FoodItem>& food : foodItems) {
    if (!food) continue;
    if (auto* body = food->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
  }
}

}  // namespace game
