/*
 * Manages a pile of display copies as a counter over a fixed list: copies below itemIndex are
 * hidden and the rest are visible. Hiding a copy moves the index up, and an undo or a layer
 * removal moves it back by one. Selection is exclusive, because selecting one set raises an event
 * on which the active sets unselect themselves. Methods that use the copies return early until
 * Collect has succeeded.
 */
#include "game/placement/FoodItemSet.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/TagsAndLayers.h"

namespace game {

void FoodItemSet::Awake() { Collect(); }

void FoodItemSet::Start() { Collect(); }

void FoodItemSet::Collect() {
  // Awake and Start both call this; after the first success the flag makes further calls harmless,
  // so the index and the visible copies are not disturbed.
  if (collected_) return;
  animator_ = GetComponent<engine::Animator>();
  Items_.clear();
  // The search starts at the children, so a FoodItem on the set's own object is not taken for a
  // copy. Inactive copies are included.
  for (engine::Transform* child : GetTransform()->Children()) {
    for (FoodItem* copy : child->GetGameObject()->GetComponentsInChildren<FoodItem>(true)) Items_.push_back(copy);
  }
  if (Items_.empty()) {
    // An authoring error: a set must offer at least one food. It stays unusable.
    engine::Log::Error("FoodItemSet \"{}\" has no display copies", GetName());
    SetEnabled(false);
    return;
  }
  for (FoodItem* copy : Items_) {
    for (engine::MeshRenderer* renderer : copy->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      renderer->SetCastShadows(false);
    }
  }
  // The first copy speaks for the whole pile: its type decides which removed foods belong to this
  // set.
  MyFoodItem_ = Items_.front();
  numOfElements = NumberOfFoodItems_ = static_cast<int>(Items_.size());
  collected_ = true;
  ChangeChildedObjectsLayers();
}

void FoodItemSet::OnEnable() {
  s_FoodItemSet_Selected_event.Add(this, &FoodItemSet::UnSelectFoodItemSet);
  LunchBox::s_FoodItemRemoved_event.Add(this, &FoodItemSet::UndoFakeRemoveFoodItem);
  LunchBox::s_AllFoodItemsRemoved_event.Add(this, &FoodItemSet::ResetAllFakeRemoveFoodItems);
  LunchBox::s_AllFoodItemsInLayerRemoved_event.Add(this, &FoodItemSet::ResetFakeRemoveFoodItemOnStackLayerBox);
}

void FoodItemSet::OnDisable() {
  s_FoodItemSet_Selected_event.Remove(this, &FoodItemSet::UnSelectFoodItemSet);
  LunchBox::s_FoodItemRemoved_event.Remove(this, &FoodItemSet::UndoFakeRemoveFoodItem);
  LunchBox::s_AllFoodItemsRemoved_event.Remove(this, &FoodItemSet::ResetAllFakeRemoveFoodItems);
  LunchBox::s_AllFoodItemsInLayerRemoved_event.Remove(this, &FoodItemSet::ResetFakeRemoveFoodItemOnStackLayerBox);
  // A disabled set no longer hears the selection event, so it gives up its own selection here.
  UnSelectFoodItemSet();
}

void FoodItemSet::SetAnimatorSelected(bool selected) {
  if (engine::Animator* animator = animator_.Get()) animator->SetBool("Selected", selected);
}

void FoodItemSet::SelectFoodItemSet() {
  if (m_IsSelected || !collected_) return;
  UnSelectFoodItemSet();
  // Every active set, this one included, unselects itself on this event.
  s_FoodItemSet_Selected_event.Invoke();
  SetAnimatorSelected(true);
  // Set after the event, since this set's own handler has just cleared the flag and the animator
  // state.
  m_IsSelected = true;
}

// Raises the unselected event even when the set was not selected, so listeners can hear it several
// times during a single selection.
void FoodItemSet::UnSelectFoodItemSet() {
  SetAnimatorSelected(false);
  m_IsSelected = false;
  s_FoodItemSet_UnSelected_event.Invoke();
}

void FoodItemSet::FakeRemoveFoodItem() {
  if (!collected_) return;
  // With 3 copies, three calls hide indexes 0, 1 and 2 and leave itemIndex at 3, which marks the
  // set empty. A further call hides nothing but raises the empty events again.
  if (itemIndex < numOfElements) {
    Items_[itemIndex]->GetGameObject()->SetActive(false);
    ++itemIndex;
  }
  if (itemIndex == numOfElements) {
    isEmpty = true;
    s_FoodItemSet_Empty_event.Invoke();
    s_FoodItemSet_NumOfFoods_Empty_event.Invoke(this);
  }
}

void FoodItemSet::UndoFakeRemoveFoodItem(FoodItem* foodItem) {
  // Every enabled set hears each removal, so the food's type picks out the sets that give a copy
  // back.
  if (!collected_ || foodItem == nullptr || foodItem->Data().Type != MyFoodItem_->Data().Type) return;
  if (itemIndex > 0) {
    // Steps back first, because itemIndex points one past the last hidden copy: from 3 it goes to
    // 2, and copy 2 returns.
    --itemIndex;
    Items_[itemIndex]->GetGameObject()->SetActive(true);
  }
  if (itemIndex < numOfElements) isEmpty = false;
}

void FoodItemSet::ResetFakeRemoveFoodItemOnStackLayerBox(FoodItem* foodItem) {
  if (!collected_ || foodItem == nullptr || foodItem->Data().Type != MyFoodItem_->Data().Type) return;
  UndoFakeRemoveFoodItem(foodItem);
  if (!isEmpty) {
    SetAnimatorSelected(false);
    m_IsSelected = false;
    s_FoodItemSet_UnSelected_event.Invoke();
  }
}

void FoodItemSet::ResetAllFakeRemoveFoodItems() {
  if (!collected_) return;
  for (FoodItem* copy : Items_) copy->GetGameObject()->SetActive(true);
  itemIndex = 0;
  isEmpty = false;
  SetAnimatorSelected(false);
  m_IsSelected = false;
  s_FoodItemSet_UnSelected_event.Invoke();
}

void FoodItemSet::ChangeChildedObjectsLayers() {
  // The copies are drawn by the tray camera but must not catch the rays that pick sets.
  const int elements = TagsAndLayers::Layer(TagsAndLayers::ThreeDScroolBarElements);
  for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // The set's own object keeps its layer; only renderers on other objects below it are moved.
    if (renderer->GetGameObject() != GetGameObject()) renderer->GetGameObject()->SetLayer(elements);
  }
}

}  // namespace game
