#pragma once
// The shelf of box models behind the box being decorated: every unlocked model stands on it except
// the one out front. It comes up with the customise button and goes a second after the
// customisation ends.
#include "engine/core/Engine.h"
#include "game/customization/LBCustomizationState.h"
#include "game/lunchbox/LunchBoxType.h"

#include <vector>

namespace game {

class LunchBoxCollection : public engine::Behaviour {
 public:
  static constexpr float kHideDelay = 1.0f;

  std::vector<engine::Ref<engine::GameObject>> allLunchBoxes;
  std::vector<engine::Ref<engine::GameObject>> unlockedLunchBoxes;
  engine::Ref<engine::GameObject> enabler;

  void OnLunchBoxCustizationButtonClicked();
  void OnLUnchBoxCustomizationState(LBCustomizationState state);
  void SwitchLunchBoxes(LunchBoxType selectedLunchBoxType);
  void FilterUnlockedLunchBoxes();
  void DisbleAllLunchBoxes();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HideShelf();
};

}  // namespace game
