/*
 * Keeps one selected ghost and moves it with the finger over the box floor. Selecting a food looks
 * up its ghost in m_PPsData, each floor hit then shows the ghost and moves m_Transformer, and the
 * trail in m_positions supplies the direction to turn to. Releasing the finger hides the ghost and
 * ends the trail but keeps the selection, so the next floor hit shows it again; unselecting or
 * completing the box drops the selection too.
 */
#include "game/placement/PlacementProjections.h"

#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/FoodPlacerRaycast.h"
#include "game/placement/PlayerInput.h"

#include <cmath>

namespace game {
namespace {
constexpr float kTrailStep = 0.175f;
}

void PlacementProjections::OnEnable() {
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &PlacementProjections::CheckAndSet_PP);
  FoodPlacerRaycast::s_OnLunchBoxInsideGround_Hit_event.Add(this, &PlacementProjections::EnableAndMove_PP);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &PlacementProjections::Disable_PP);
  FoodItemSet::s_FoodItemSet_UnSelected_event.Add(this, &PlacementProjections::ResetSelectedProjections);
  LunchBox::s_OnLunchBoxCompleted_event.Add(this, &PlacementProjections::OnLunchBoxCompleted);
  FoodItemSet::s_FoodItemSet_Empty_event.Add(this, &PlacementProjections::Disable_PP);
}

void PlacementProjections::OnDisable() {
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &PlacementProjections::CheckAndSet_PP);
  FoodPlacerRaycast::s_OnLunchBoxInsideGround_Hit_event.Remove(this, &PlacementProjections::EnableAndMove_PP);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &PlacementProjections::Disable_PP);
  FoodItemSet::s_FoodItemSet_UnSelected_event.Remove(this, &PlacementProjections::ResetSelectedProjections);
  LunchBox::s_OnLunchBoxCompleted_event.Remove(this, &PlacementProjections::OnLunchBoxCompleted);
  FoodItemSet::s_FoodItemSet_Empty_event.Remove(this, &PlacementProjections::Disable_PP);
}

FoodItem* PlacementProjections::SelectedPP_FoodItem() const { return SelectedPP_FoodItem_.Get(); }

// The loop runs through all rows, so the last row of a matching type wins. A type without a row
// leaves the earlier selection as it was.
void PlacementProjections::CheckAndSet_PP(FoodItem* foodItem) {
  if (foodItem == nullptr) return;
  for (const PlacementProjectionsData& row : m_PPsData) {
    if (row.FoodItemType != foodItem->Data().Type) continue;
    SelectedPP_Gobj_ = row.PP_Gobj;
    SelectedPP_FoodItem_ = foodItem;
  }
}

engine::Vector3 PlacementProjections::SnapDirection(engine::Vector3 direction) {
  // Halfway components go to 0, so a diagonal needs both axes clearly past 0.5.
  auto snap = [](float v) {
    // std::round takes 0.5 away from zero to 1, so halfway values are caught first. (0.6, 0, 0.8)
    // becomes the diagonal (1, 0, 1), while (0.5, 0, 0.866) becomes the axis (0, 0, 1).
    if (std::fabs(std::fabs(v) - 0.5f) < 1e-6f) return 0.0f;
    return std::round(v);
  };
  return {snap(direction.x), snap(direction.y), snap(direction.z)};
}

void PlacementProjections::EnableAndMove_PP(engine::Vector3 placementPos) {
  engine::GameObject* ghost = SelectedPP_Gobj_.Get();
  engine::Transform* mover = m_Transformer.Get();
  if (ghost == nullptr || mover == nullptr) return;
  if (!ghost->ActiveSelf()) ghost->SetActive(true);
  mover->SetPosition(placementPos);
  if (m_positions.empty()) m_positions.push_back(mover->GetPosition());
  const FoodItem* food = SelectedPP_FoodItem_.Get();
  // Leaves before the trail can grow or the mover turn, so a locked food keeps the rotation that
  // Disable_PP last set.
  if (food && food->Data().LockRotation) return;
  // A new trail point is the mover's own position, which makes the direction below zero: that call
  // keeps the old rotation, and so does a mover standing still, since a zero vector cannot be
  // normalized. In between, the vector runs from the mover back to the last trail point, at most
  // 0.175 away.
  if (glm::distance(mover->GetPosition(), m_positions.back()) > kTrailStep) m_positions.push_back(mover->GetPosition());
  engine::Vector3 direction = m_positions.back() - mover->GetPosition();
  if (glm::length(direction) <= 0.0f) return;
  direction = SnapDirection(glm::normalize(direction));
  if (direction == engine::Vector3(0.0f)) return;
  mover->SetRotation(engine::LookRotation(direction, {0, 1, 0}));
}

// Also resets the mover's rotation, so a new stroke does not start with the turn of the last one.
void PlacementProjections::Disable_PP() {
  if (engine::GameObject* ghost = SelectedPP_Gobj_.Get()) ghost->SetActive(false);
  m_positions.clear();
  if (engine::Transform* mover = m_Transformer.Get()) mover->SetRotation({1, 0, 0, 0});
}

void PlacementProjections::ResetSelectedProjections() {
  if (engine::GameObject* ghost = SelectedPP_Gobj_.Get()) ghost->SetActive(false);
  SelectedPP_Gobj_ = nullptr;
  SelectedPP_FoodItem_ = nullptr;
}

void PlacementProjections::OnLunchBoxCompleted() { ResetSelectedProjections(); }

}  // namespace game
