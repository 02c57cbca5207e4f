#pragma once
// One lunch box: its state machine from the table to finished, the food placed into it, and the
// events through which the placement, camera, screen and day-flow components follow it.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxState.h"

#include <vector>

namespace engine {
class Animator;
class Feedback;
}  // namespace engine

namespace game {

class FoodItem;
class LunchBoxSetting;
class LunchBoxStacked;

class LunchBox : public engine::Behaviour {
 public:
  static inline engine::Event<LunchBoxState> s_OnStateChanged_event;
  static inline engine::Event<> s_OnLunchBoxCompleted_event;
  static inline engine::Event<FoodItem*> s_FoodItemAdded_event;
  static inline engine::Event<FoodItem*> s_FoodItemRemoved_event;
  static inline engine::Event<> s_AllFoodItemsRemoved_event;
  static inline engine::Event<FoodItem*> s_AllFoodItemsInLayerRemoved_event;

  // The opening clip's events and the animator triggers.
  static constexpr const char* kOpenTrigger = "OPEN";
  static constexpr const char* kCloseTrigger = "CLOSE";
  static constexpr float kOpenAfterPlayDelay = 0.7f;
  // The child holding the in-box placement colliders, switched on as the lid opens.
  static constexpr const char* kPlacementCollidersChild = "InsideBoxPlacementColliders";

  // Scene data.
  engine::Ref<engine::Transform> foodItems_Holder;
  engine::Ref<engine::Feedback> boxOpened_FB;
  engine::Ref<engine::Feedback> boxClosed_FB;
  engine::Ref<engine::Feedback> boxFinished_FB;

  LunchBoxState State() const { return State_; }
  LunchBoxStacked* Stacked() const;
  const std::vector<engine::Ref<FoodItem>>& FoodItems() const { return foodItems; }

  // Applies `state` after `delay` seconds (0 still waits a frame). Requests are neither queued
  // nor cancelled; one for the state already held is dropped when it fires.
  void ChangeState(LunchBoxState state, float delay);

  void AddItems(FoodItem* foodItem);
  // Takes one food out the way undo takes the last: its spot is freed unless foods are stacked
  // on it, the removal is announced (its tray set shows a copy again), the food is destroyed.
  void RemoveItem(FoodItem* foodItem);
  bool Holds(const FoodItem* foodItem) const;
  void RemoveItems();
  void RemoveAllFoodItems();
  void OnPlayButtonClicked();
  void OnEmptyFoodSets();
  void OnToppingOkButtonClicked();
  void OnAllPlacementsCompleted();

  // Called by the lid's clips.
  void OnOpenStartAnimEvent();
  void OnOpendAnimEvent();
  void OnCloseAnimEvent();

 protected:
  void OnEnable() override;   // subscribes the handlers and the lid's clip events
  void OnDisable() override;  // and removes them again
  void Start() override;

 private:
  engine::Routine DelayChangeState(LunchBoxState state, float delay);
  engine::Routine OpenAfterZoom();
  engine::Routine FinsihBox();
  engine::Routine FinishBoxSpecialLvl();
  void ApplyStateEffects(LunchBoxState state);
  void SetPlacementCollidersActive(bool active);

  std::vector<engine::Ref<FoodItem>> foodItems;
  LunchBoxState State_ = LunchBoxState::none;
  engine::Ref<LunchBoxSetting> lunchBoxSetting;
  engine::Ref<engine::Animator> animator;
  engine::Ref<LunchBoxStacked> lunchBoxStacked_ref;  // absent on ordinary boxes
};

}  // namespace game
