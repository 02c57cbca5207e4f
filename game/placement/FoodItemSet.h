#pragma once
// One slot of the tray: a small pile of identical display copies of one food kind. Spawning a real
// food hides one copy; undo, layer removal and reload give copies back.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

class FoodItem;

class FoodItemSet : public engine::Behaviour {
 public:
  static inline engine::Event<> s_FoodItemSet_Selected_event;
  static inline engine::Event<> s_FoodItemSet_UnSelected_event;
  static inline engine::Event<> s_FoodItemSet_Empty_event;
  static inline engine::Event<FoodItemSet*> s_FoodItemSet_NumOfFoods_Empty_event;

  void SelectFoodItemSet();
  void UnSelectFoodItemSet();
  void FakeRemoveFoodItem();
  void UndoFakeRemoveFoodItem(FoodItem* foodItem);
  void ResetAllFakeRemoveFoodItems();
  void ResetFakeRemoveFoodItemOnStackLayerBox(FoodItem* foodItem);
  void ChangeChildedObjectsLayers();

  bool IsSelected() const { return m_IsSelected; }
  bool IsEmpty() const { return isEmpty; }
  int ItemIndex() const { return itemIndex; }
  int NumberOfFoodItems() const { return NumberOfFoodItems_; }
  FoodItem* MyFoodItem() const { return MyFoodItem_; }
  const std::vector<FoodItem*>& Items() const { return Items_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Collects the copies; done on first need so a set can be used before its Start has run.
  void Collect();
  void SetAnimatorSelected(bool selected);

  bool m_IsSelected = false;
  engine::Ref<engine::Animator> animator_;
  int numOfElements = 0;
  std::vector<FoodItem*> Items_;
  FoodItem* MyFoodItem_ = nullptr;
  int itemIndex = 0;
  bool isEmpty = false;
  int NumberOfFoodItems_ = 0;
  bool collected_ = false;
};

}  // namespace game
