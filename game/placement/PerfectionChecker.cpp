/*
 * Praises the player when the foods gathered by the checker under the finger match the size of the
 * tray set just emptied. A broadcast picks the one checker that collects, and added foods join its
 * list without duplicates. Releasing the input clears the list, and an emptied set starts a short
 * wait before the two counts are compared.
 */
#include "game/placement/PerfectionChecker.h"

#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/PlayerInput.h"

#include <algorithm>

namespace game {

const std::vector<std::string>& PerfectionChecker::PraiseWords() {
  static const std::vector<std::string> words = {
      "完美", "棒极了", "厉害", "超酷", "不错", "优秀", "井井有条",
      "炉火纯青", "错落有致", "垂涎三尺", "琳琅满目", "无与伦比", "精美绝伦",
  };
  return words;
}

void PerfectionChecker::Start() { texts = PraiseWords(); }

void PerfectionChecker::OnEnable() {
  LunchBox::s_FoodItemAdded_event.Add(this, &PerfectionChecker::OnFoodAdded);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &PerfectionChecker::ResetList);
  FoodItemSet::s_FoodItemSet_NumOfFoods_Empty_event.Add(this, &PerfectionChecker::OnFoodItemSetEmpty);
  s_PerfectionChecker_event.Add(this, &PerfectionChecker::EnableRayHitting);
}

void PerfectionChecker::OnDisable() {
  LunchBox::s_FoodItemAdded_event.Remove(this, &PerfectionChecker::OnFoodAdded);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &PerfectionChecker::ResetList);
  FoodItemSet::s_FoodItemSet_NumOfFoods_Empty_event.Remove(this, &PerfectionChecker::OnFoodItemSetEmpty);
  s_PerfectionChecker_event.Remove(this, &PerfectionChecker::EnableRayHitting);
}

void PerfectionChecker::CallPerfectioCheckerEvent(PerfectionChecker* checker) {
  s_PerfectionChecker_event.Invoke(checker);
}

// The broadcast reaches every enabled checker, so choosing one switches the others off, and a null
// checker switches all of them off.
void PerfectionChecker::EnableRayHitting(PerfectionChecker* checker) { isRayhitting = checker == this; }

void PerfectionChecker::OnFoodAdded(FoodItem* foodItem) {
  if (!isRayhitting || foodItem == nullptr) return;
  const bool listed = std::any_of(placedFoodItems.begin(), placedFoodItems.end(),
                                  [foodItem](const engine::Ref<FoodItem>& f) { return f.Get() == foodItem; });
  if (!listed) placedFoodItems.emplace_back(foodItem);
}

void PerfectionChecker::ResetList() { placedFoodItems.clear(); }

void PerfectionChecker::OnFoodItemSetEmpty(FoodItemSet* foodItemSet) {
  if (foodItemSet == nullptr) return;
  // The size is read now and passed by value, so the routine does not need the set after the wait.
  StartCoroutine(CheckAfterSetEmptied(foodItemSet->NumberOfFoodItems()));
}

// The set empties before its last food reaches the box, so the count is taken a moment later.
engine::Routine PerfectionChecker::CheckAfterSetEmptied(int numberOfFoodItems) {
  co_await engine::Seconds(0.05f);
  // For a set of three, three foods listed here earn praise; two here and one elsewhere do not, as
  // 2 differs from 3.
  if (numberOfFoodItems == static_cast<int>(placedFoodItems.size())) {
    if (texts.empty()) texts = PraiseWords();
    const std::string& word = texts[static_cast<std::size_t>(s_TextsIndexValue) % texts.size()];
    s_Perfection_event.Invoke(word);
    s_Perfection_event.Invoke(word);
    // With the 13 default words, index 12 wraps to 0.
    s_TextsIndexValue = (s_TextsIndexValue + 1) % static_cast<int>(texts.size());
  }
  // Cleared after a mismatch too, so leftovers do not count towards the next set.
  placedFoodItems.clear();
}

}  // namespace game
