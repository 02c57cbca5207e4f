// The bot spends its coins on the kitchen the way a player with spare coins would: when the start
// screen's kitchen entry says something can be bought, it goes in once per box, buys every level
// the balance covers and goes back to the box.
#include "app/AutoplayBot.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/kitchen/KitchenEnvironment.h"
#include "game/kitchen/KitchenUpgradeCard.h"
#include "game/kitchen/KitchenUpgradeItem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/ui/StartScreenUI.h"
#include "game/ui/UIManager.h"

#include <cstdio>

namespace app {

namespace {

constexpr int kFramesToEnterKitchen = 60;

game::KitchenEnvironment* OpenKitchenScreen(engine::ObjectsOfType<game::KitchenEnvironment>& kitchens) {
  for (game::KitchenEnvironment* kitchen : kitchens.Active()) {
    const engine::GameObject* screen = kitchen->kitchenUpgradeUI_Gobj.Get();
    if (screen && screen->ActiveInHierarchy()) return kitchen;
  }
  return nullptr;
}

}  // namespace

bool AutoplayBot::BuyKitchenUpgrades() {
  if (!buysKitchenUpgrades_) return false;
  const game::GameManager* manager = game::GameManager::InstanceIfAny();
  if (manager && manager->IsHalted()) return false;
  if (game::KitchenEnvironment* kitchen = OpenKitchenScreen(kitchens_)) {
    for (game::KitchenUpgradeCard* card : kitchenCards_.Active()) {
      game::KitchenUpgradeItem* item = card->KitchenUpgradeItem_ref.Get();
      if (!item) continue;
      const int price = item->RequiredCoins();
      if (!hands_.TapButton(card->coinsUpgrade_Button.Get())) continue;
      std::printf("kitchen upgrade: %s to level %d, -%d coins\n", game::ToString(item->ItemType), item->UpgradeLevel,
                  price);
      std::fflush(stdout);
      recorder_->NoteProgress();
      return true;
    }
    return hands_.TapButton(kitchen->kitchenUpgradeExit_Button.Get());
  }

  game::LevelManager* levels = levelManagers_.First();
  const game::MiniLevel* level = levels ? levels->CurrentMiniLevel() : nullptr;
  game::LunchBox* box = level ? level->LunchBox.Get() : nullptr;
  if (!box || box->State() != game::LunchBoxState::StartClosed || kitchenVisitedFor_.Get() == box) return false;
  const game::UIManager* ui = game::UIManager::InstanceIfAny();
  const engine::GameObject* start = ui ? ui->m_Start_Screen.Get() : nullptr;
  const game::StartScreenUI* screen = start ? start->GetComponent<game::StartScreenUI>() : nullptr;
  if (!screen || !start->ActiveInHierarchy()) return false;
  const engine::GameObject* indicator = screen->upgradeIndicator_KitchenButton_Gobj.Get();
  const engine::GameObject* entry = screen->kitchenUpgardeButton_Gobj.Get();
  if (!indicator || !indicator->ActiveInHierarchy() || !entry) return false;
  if (!hands_.TapButton(entry->GetComponent<engine::Button>())) return false;
  kitchenVisitedFor_ = box;
  // The kitchen comes 0.125 s after the tap; a play pressed meanwhile would zoom a box that the
  // kitchen then puts away.
  for (int frame = 0; frame < kFramesToEnterKitchen && !OpenKitchenScreen(kitchens_); ++frame) hands_.Step();
  recorder_->NoteProgress();
  return true;
}

}  // namespace app
