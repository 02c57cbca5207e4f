#include "app/AutoplayBot.h"
#include "engine/ui/Button.h"
#include "game/ui/CelebrationScreenUI.h"
#include "game/ui/UIManager.h"

namespace app {

// The celebration covers the unlock windows under it, so it comes first. The bot takes the ×3
// video when one is offered, as players do, and the plain payout otherwise.
bool AutoplayBot::HandleCelebration() {
  const game::UIManager* ui = game::UIManager::InstanceIfAny();
  const game::CelebrationScreenUI* celebration = ui ? ui->CelebrationScreen.Get() : nullptr;
  if (!celebration || !celebration->GetGameObject()->ActiveInHierarchy()) return false;
  return hands_.TapButton(celebration->claimMultipler_button_RV.Get()) ||
         hands_.TapButton(celebration->skip_button.Get());
}

}  // namespace app
