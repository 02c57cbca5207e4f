/*
 * On each enable, asks the save system by sticker name which listed rewards were won, and switches
 * buttons on but never off.
 */
#include "game/customization/GetDailyRewardStickers.h"

#include "game/core/SimpleSaveSystem.h"
#include "game/customization/LunchBoxStickerButton.h"

namespace game {

void GetDailyRewardStickers::OnEnable() {
  for (const engine::Ref<LunchBoxStickerButton>& button : dailyRewardStickersButtons) {
    if (button && SimpleSaveSystem::Instance()->Get_DailyRewardSticker(ToString(button->StickerCode))) {
      button->GetGameObject()->SetActive(true);
    }
  }
}

}  // namespace game
