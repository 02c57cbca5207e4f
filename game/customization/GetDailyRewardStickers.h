#pragma once
// Shows the buttons of the stickers won as daily rewards; the others stay as laid out (hidden).
#include "engine/core/Engine.h"

#include <vector>

namespace game {

class LunchBoxStickerButton;

class GetDailyRewardStickers : public engine::Behaviour {
 public:
  std::vector<engine::Ref<LunchBoxStickerButton>> dailyRewardStickersButtons;

 protected:
  void OnEnable() override;
};

}  // namespace game
