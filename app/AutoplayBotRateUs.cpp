// The bot answers the rate-us prompt with "later": rating would open the store page.
#include "app/AutoplayBot.h"

#include "engine/ui/Button.h"
#include "game/progression/RateUsPopupManager.h"

namespace app {

// Looks at the prompt first and its reward canvas second; the first tap that lands ends the call.
bool AutoplayBot::AnswerRateUs() {
  const game::RateUsPopupManager* rateUs = game::RateUsPopupManager::InstanceIfAny();
  if (!rateUs) return false;
  for (const engine::GameObject* popup : {rateUs->canvas_Gobj.Get(), rateUs->rewardCanvas_Gobj.Get()}) {
    if (!popup || !popup->ActiveInHierarchy()) continue;
    for (const engine::Button* button : popup->GetComponentsInChildren<engine::Button>()) {
      const std::string& name = button->GetGameObject()->GetName();
      // Buttons are told apart by object name, and the match is case-sensitive. One named neither
      // "Close" nor "Claim" is left alone, which keeps the store page shut.
      if ((name.find("Close") != std::string::npos || name.find("Claim") != std::string::npos) &&
          hands_.TapButton(button)) {
        recorder_->NoteProgress();
        return true;
      }
    }
  }
  return false;
}

}  // namespace app
