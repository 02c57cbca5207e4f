/*
 * Switches a card's images and buttons to the look DailyRewardSystem asks for, and launches its
 * coins. At activation the card finds that system among its parents and gives each coin the
 * system's counter as its destination.
 */
#include "game/progression/DailyRewardCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/progression/FlyingCoins.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->GetGameObject()->SetActive(shown);
}
}  // namespace

void DailyRewardCard::OnEnable() {
  dailyRewardSystem = GetComponentInParent<DailyRewardSystem>();
  // Without a system above the card, the coins keep the destinations they already have.
  if (!dailyRewardSystem) return;
  for (const engine::Ref<FlyingCoins>& coins : collectingCoins) {
    if (coins && dailyRewardSystem->CoinsAnimDesRef) {
      coins->destination = dailyRewardSystem->CoinsAnimDesRef->GetRectTransform();
    }
  }
}

void DailyRewardCard::IsRewarded() {
  Show(white_Image, true);
  Show(tick_Image, true);
  Show(nextReward_Image, false);
  Show(radial_Image, false);
  // Neither IsNext nor IsLater enables the buttons or hides the tick again, so a card once marked
  // as rewarded keeps both.
  for (const engine::Ref<engine::Button>& button : allButtonComps) {
    if (button) button->SetInteractable(false);
  }
}

void DailyRewardCard::IsNext() {
  Show(nextReward_Image, true);
  Show(radial_Image, true);
  Show(white_Image, false);
}

void DailyRewardCard::IsLater() {
  Show(white_Image, true);
  Show(nextReward_Image, false);
}

void DailyRewardCard::AnimateCoins() {
  for (const engine::Ref<FlyingCoins>& coins : collectingCoins) {
    // A coin plays its flight on becoming active, so switching it on is all that is needed.
    if (coins) coins->GetGameObject()->SetActive(true);
  }
}

}  // namespace game
