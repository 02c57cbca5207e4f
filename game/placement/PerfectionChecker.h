#pragma once
// A volume over one compartment. When every food of a tray set went into the compartment under
// the finger during the one stroke that emptied the set, it praises the player with the next
// word of a fixed list; the placer shows the word.
#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace game {

class FoodItem;
class FoodItemSet;

class PerfectionChecker : public engine::Behaviour {
 public:
  static inline engine::Event<const std::string&> s_Perfection_event;
  static inline engine::Event<PerfectionChecker*> s_PerfectionChecker_event;
  // Index of the next praise word, shared by every checker for the whole run of the game.
  static inline int s_TextsIndexValue = 0;

  static const std::vector<std::string>& PraiseWords();

  void OnFoodAdded(FoodItem* foodItem);
  void ResetList();
  void OnFoodItemSetEmpty(FoodItemSet* foodItemSet);
  void EnableRayHitting(PerfectionChecker* checker);
  void CallPerfectioCheckerEvent(PerfectionChecker* checker);

  bool IsRayhitting() const { return isRayhitting; }
  int PlacedCount() const { return static_cast<int>(placedFoodItems.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine CheckAfterSetEmptied(int numberOfFoodItems);

  std::vector<std::string> texts;
  bool isRayhitting = false;
  std::vector<engine::Ref<FoodItem>> placedFoodItems;

  static inline engine::StaticReset s_reset{[] { s_TextsIndexValue = 0; }};
};

}  // namespace game
