#pragma once
// One card of the daily-reward row: what it gives, and the card that shows it.
#include "engine/core/Object.h"
#include "game/customization/LBStickerCode.h"
#include "game/progression/DailyRewardType.h"

namespace engine {
class Text;
}

namespace game {

class DailyRewardCard;

struct DailyRewardItem {
  DailyRewardType dailyRewardType = DailyRewardType::none;
  int CoinsToReward = 0;
  engine::Ref<engine::Text> CoinsToReward_Text;  // the card's coin label
  LBStickerCode RewardedSticker = LBStickerCode::none;
  engine::Ref<DailyRewardCard> card;
};

}  // namespace game
